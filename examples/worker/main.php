<?php
// Background worker: `quorvale -run examples/worker/main.php`.
require __DIR__ . '/worker.php';

$app = new PrimeWorker();
$app->form->onClose = fn () => application_terminate();
$app->form->visible = true;
