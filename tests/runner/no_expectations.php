<?php
// no-pass-line
// A script judged by its expectations alone that states none: the runner must reject it.
application_terminate();
