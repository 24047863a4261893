<?php
// File manager pane: a folder's entries in a list (folders first, marked with a slash),
// double-click or Enter to open a folder, Up to its parent, files dropped from other
// programs copied into the shown folder, and a status line.
require_once 'quorvale.php';

class FilePane
{
    public TForm $form;
    public TEdit $path;
    public TButton $up;
    public TListBox $list;
    public TPanel $status;
    public TDropFilesTarget $drop;
    public string $folder = '/';

    public function __construct(string $folder)
    {
        $this->form = new TForm();
        $this->form->setBounds(100, 100, 420, 360);
        $this->form->position = 'poDesigned';

        $top = new TPanel($this->form);
        $top->align = 'alTop';
        $top->height = 32;
        $top->caption = '';
        $this->up = new TButton($this->form);
        $this->up->parent = $top;
        $this->up->setBounds(4, 4, 50, 24);
        $this->up->caption = 'Up';
        $this->up->onClick = fn () => $this->open(dirname($this->folder));
        $this->path = new TEdit($this->form);
        $this->path->parent = $top;
        $this->path->setBounds(58, 4, 350, 24);
        $this->path->onKeyPress = function (TEdit $e, &$key) {
            if ($key === "\r") {
                $key = "\0";
                $this->open($e->text);
            }
        };

        $this->status = new TPanel($this->form);
        $this->status->align = 'alBottom';
        $this->status->height = 22;
        $this->status->alignment = 'taLeftJustify';

        // The drop target serves the panel that holds the list.
        $body = new TPanel($this->form);
        $body->align = 'alClient';
        $body->caption = '';
        $this->list = new TListBox($this->form);
        $this->list->parent = $body;
        $this->list->align = 'alClient';
        $this->list->onDblClick = fn () => $this->openSelected();
        $this->list->onKeyPress = function (TListBox $l, &$key) {
            if ($key === "\r") $this->openSelected();
        };
        $this->drop = new TDropFilesTarget($body);
        $this->drop->onDropFiles = fn ($target, string $files) => $this->copyIn(array_filter(explode("\r\n", $files), 'strlen'));

        $this->open($folder);
    }

    /** Shows a folder; false when it cannot be read. */
    public function open(string $folder): bool
    {
        $real = realpath($folder);
        $names = $real !== false && is_dir($real) ? @scandir($real) : false;
        if ($names === false) {
            $this->status->caption = "Cannot open $folder";
            return false;
        }
        $this->folder = $real;
        $dirs = $files = [];
        foreach ($names as $name) {
            if ($name === '.' || $name === '..') continue;
            if (is_dir("$real/$name")) $dirs[] = "$name/"; else $files[] = $name;
        }
        natcasesort($dirs);
        natcasesort($files);
        $this->list->items->setLines(array_merge($dirs, $files));
        $this->path->text = $real;
        $this->form->caption = basename($real) === '' ? '/' : basename($real);
        $this->status->caption = count($dirs) . ' folders, ' . count($files) . ' files';
        return true;
    }

    /** The entries shown, as in the list. */
    public function entries(): array
    {
        return $this->list->items->toArray();
    }

    public function openSelected(): void
    {
        $i = $this->list->selected();
        if ($i < 0) return;
        $name = $this->list->items[$i];
        if (str_ends_with($name, '/')) $this->open($this->folder . '/' . rtrim($name, '/'));
    }

    /** Copies the files into the shown folder (folders are skipped); returns how many. */
    public function copyIn(array $files): int
    {
        $copied = 0;
        foreach ($files as $file) {
            if (is_file($file) && @copy($file, $this->folder . '/' . basename($file))) $copied++;
        }
        $this->open($this->folder);
        $this->status->caption .= " - copied $copied";
        return $copied;
    }
}
