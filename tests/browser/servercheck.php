<?php
// Runs the server script's checks that the program wrote for a page's fields over rows of posted
// values, as a form page served by such a script runs them on each post.
//   php servercheck.php CHECKS_FILE < rows.json
// Each row is an object of name => value; the answer is a list with, for each row, whether the
// form passed ("ok"), the names of the fields whose check failed ("failed") and the posted values
// as the checks left them ("posted").
$rows = json_decode(stream_get_contents(STDIN), true, 512, JSON_THROW_ON_ERROR);
$results = [];
foreach ($rows as $row) {
    $_POST = $row;
    $bFormOK = true;
    // The checks file starts with the error variables, so that no row sees one of the row before.
    include $argv[1];
    $failed = [];
    foreach (get_defined_vars() as $name => $value)
        if (strncmp($name, 'err', 3) == 0 && $value !== '')
            $failed[] = substr($name, 3);
    $results[] = ['ok' => $bFormOK, 'failed' => $failed, 'posted' => $_POST];
}
echo json_encode($results, JSON_THROW_ON_ERROR | JSON_INVALID_UTF8_SUBSTITUTE);
