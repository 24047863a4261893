<?php
// Runs no check: the script-test runner must reject it.
require '../scripts/lib/check.php';
done();
