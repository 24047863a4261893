<?php
// One passing check: the script-test runner must accept it.
require '../scripts/lib/check.php';
check(1 + 1 === 2, 'arithmetic');
done();
