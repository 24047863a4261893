<?php
// Note pad: a text editor with a menu bar and short cuts, open and save through file dialogs,
// find and replace, and a status line. main.php starts it; tests drive the same class.
require_once 'quorvale.php';

class NotePad
{
    public TForm $form;
    public TMemo $memo;
    public TPanel $status;
    public TMainMenu $menu;
    public TOpenDialog $openDialog;
    public TSaveDialog $saveDialog;
    public TPanel $findBar;
    public TEdit $findEdit;
    public TEdit $replaceEdit;
    public ?string $path = null;
    public bool $modified = false;

    public function __construct()
    {
        $this->form = new TForm();
        $this->form->setBounds(100, 100, 640, 480);
        $this->form->position = 'poDesigned';
        $this->form->onCloseQuery = fn (TForm $f, &$canClose) => $canClose = $this->confirmDiscard();

        // The menu bar: every command with its short cut.
        $this->menu = new TMainMenu($this->form);
        $file = $this->menu->add('&File');
        $file->add('&New', fn () => $this->newFile(), 'Ctrl+N')->name = 'MenuNew';
        $file->add('&Open…', fn () => $this->open(), 'Ctrl+O')->name = 'MenuOpen';
        $file->add('&Save', fn () => $this->save(), 'Ctrl+S')->name = 'MenuSave';
        $file->add('Save &as…', fn () => $this->saveAs())->name = 'MenuSaveAs';
        $file->add('-');
        $file->add('E&xit', fn () => $this->form->close())->name = 'MenuExit';
        $this->menu->add('&Search')->add('&Find…', fn () => $this->find(), 'Ctrl+F')->name = 'MenuFind';
        $this->form->menu = $this->menu;

        $bar = new TPanel($this->form);
        $bar->align = 'alTop';
        $bar->height = 32;
        $bar->caption = '';
        $x = 4;
        foreach (['New' => 'newFile', 'Open…' => 'open', 'Save' => 'save', 'Save as…' => 'saveAs', 'Find…' => 'find'] as $caption => $method) {
            $b = new TButton($this->form);
            $b->parent = $bar;
            $b->name = 'Cmd' . ucfirst($method);
            $b->setBounds($x, 4, 80, 24);
            $b->caption = $caption;
            $b->onClick = fn () => $this->$method();
            $x += 84;
        }

        $this->status = new TPanel($this->form);
        $this->status->align = 'alBottom';
        $this->status->height = 22;
        $this->status->alignment = 'taLeftJustify';

        $this->memo = new TMemo($this->form);
        $this->memo->align = 'alClient';
        $this->memo->scrollBars = 'ssBoth';
        $this->memo->wordWrap = false;
        $this->memo->onChange = function () {
            $this->modified = true;
            $this->updateStatus();
        };

        $this->openDialog = new TOpenDialog($this->form);
        $this->openDialog->filter = 'Text files (*.txt)|*.txt|All files (*)|*';
        $this->saveDialog = new TSaveDialog($this->form);
        $this->saveDialog->filter = $this->openDialog->filter;
        $this->saveDialog->defaultExt = 'txt';
        // Find and replace: a bar above the status line, shown by Find….
        $this->findBar = new TPanel($this->form);
        $this->findBar->align = 'alBottom';
        $this->findBar->height = 32;
        $this->findBar->caption = '';
        $this->findBar->visible = false;
        $this->findEdit = new TEdit($this->form);
        $this->findEdit->parent = $this->findBar;
        $this->findEdit->name = 'FindText';
        $this->findEdit->text = '';
        $this->findEdit->setBounds(4, 4, 160, 24);
        $this->replaceEdit = new TEdit($this->form);
        $this->replaceEdit->parent = $this->findBar;
        $this->replaceEdit->name = 'ReplaceText';
        $this->replaceEdit->text = '';
        $this->replaceEdit->setBounds(250, 4, 160, 24);
        foreach ([['FindNext', 'Find', 168, fn () => $this->findNext($this->findEdit->text)],
                  ['ReplaceAll', 'Replace all', 414, fn () => $this->replaceAll($this->findEdit->text, $this->replaceEdit->text)],
                  ['CloseFind', 'Close', 500, fn () => $this->findBar->visible = false]] as [$name, $caption, $x, $action]) {
            $b = new TButton($this->form);
            $b->parent = $this->findBar;
            $b->name = $name;
            $b->caption = $caption;
            $b->setBounds($x, 4, 78, 24);
            $b->onClick = $action;
        }
        $this->updateStatus();
    }

    public function show(): void
    {
        $this->form->visible = true;
        $this->memo->setFocus();
    }

    public function text(): string
    {
        return $this->memo->lines->text();
    }

    public function setText(string $text): void
    {
        $this->memo->lines->setText($text);
        $this->modified = false;
        $this->updateStatus();
    }

    public function newFile(): void
    {
        if (!$this->confirmDiscard()) return;
        $this->path = null;
        $this->setText('');
    }

    public function open(?string $path = null): bool
    {
        if ($path === null) {
            if (!$this->confirmDiscard() || !$this->openDialog->execute()) return false;
            $path = $this->openDialog->fileName;
        }
        $text = @file_get_contents($path);
        if ($text === false) {
            gui_message("Cannot open $path");
            return false;
        }
        $this->path = $path;
        $this->setText(str_replace("\r\n", "\n", $text));
        return true;
    }

    public function save(): bool
    {
        return $this->path === null ? $this->saveAs() : $this->writeTo($this->path);
    }

    public function saveAs(?string $path = null): bool
    {
        if ($path === null) {
            if (!$this->saveDialog->execute()) return false;
            $path = $this->saveDialog->fileName;
        }
        return $this->writeTo($path);
    }

    private function writeTo(string $path): bool
    {
        if (file_put_contents($path, $this->text() . "\n") === false) {
            gui_message("Cannot save $path");
            return false;
        }
        $this->path = $path;
        $this->modified = false;
        $this->updateStatus();
        return true;
    }

    public function find(): void
    {
        $this->findBar->visible = true;
        $this->findEdit->setFocus();
    }

    /** Counts the matches and names the first line holding one in the status line. */
    public function findNext(string $what): int
    {
        $count = $what === '' ? 0 : substr_count($this->text(), $what);
        $line = null;
        foreach ($this->memo->lines as $i => $text) {
            if ($what !== '' && str_contains($text, $what)) {
                $line = $i + 1;
                break;
            }
        }
        $this->status->caption = $count ? "\"$what\": $count found, first on line $line" : "\"$what\" not found";
        return $count;
    }

    public function replaceAll(string $what, string $with): int
    {
        if ($what === '') return 0;
        $count = substr_count($this->text(), $what);
        if ($count) {
            $this->memo->lines->setText(str_replace($what, $with, $this->text()));
            $this->modified = true;
        }
        $this->status->caption = "Replaced $count";
        return $count;
    }

    // True when there is nothing unsaved, or the user agrees to lose it.
    private function confirmDiscard(): bool
    {
        return !$this->modified || gui_confirm('Discard the unsaved changes?');
    }

    public function updateStatus(): void
    {
        $name = $this->path === null ? 'Untitled' : basename($this->path);
        $this->form->caption = ($this->modified ? '*' : '') . $name . ' - Note pad';
        $this->status->caption = count($this->memo->lines) . ' lines';
    }
}
