<?php
// Image viewer: opens a picture through a file dialog and shows it in a scrolling box, with
// zoom in and out, actual size and fit to the window. main.php starts it; tests drive the
// same class.
require_once 'quorvale.php';

class ImageViewer
{
    const ZOOM_MIN = 0.125;
    const ZOOM_MAX = 16.0;

    public TForm $form;
    public TScrollBox $box;
    public TImage $image;
    public TPanel $status;
    public TOpenDialog $openDialog;
    public ?string $path = null;
    public float $zoom = 1.0;
    /** Size of the picture itself in pixels. */
    public int $pictureWidth = 0;
    public int $pictureHeight = 0;

    public function __construct()
    {
        $this->form = new TForm();
        $this->form->setBounds(120, 120, 640, 480);
        $this->form->position = 'poDesigned';
        $this->form->caption = 'Image viewer';

        $bar = new TPanel($this->form);
        $bar->align = 'alTop';
        $bar->height = 32;
        $bar->caption = '';
        $x = 4;
        foreach (['Open…' => 'openDialog', 'Zoom in' => 'zoomIn', 'Zoom out' => 'zoomOut', '100 %' => 'actualSize', 'Fit' => 'fit'] as $caption => $method) {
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

        $this->box = new TScrollBox($this->form);
        $this->box->align = 'alClient';
        $this->box->autoScroll = true;
        $this->box->color = 0x808080;

        $this->image = new TImage($this->form);
        $this->image->parent = $this->box;
        $this->image->stretch = true;
        $this->image->setBounds(0, 0, 0, 0);

        $this->openDialog = new TOpenDialog($this->form);
        $this->openDialog->filter = 'Pictures|*.png;*.jpg;*.jpeg;*.gif;*.bmp;*.ico|All files (*)|*';
        $this->updateStatus();
    }

    public function show(): void
    {
        $this->form->visible = true;
    }

    /** Asks for a picture and opens it. */
    public function openDialog(): void
    {
        if ($this->openDialog->execute()) $this->open($this->openDialog->fileName);
    }

    /** Opens a picture file at actual size; false (and a message) when it holds no picture. */
    public function open(string $file): bool
    {
        $picture = $this->image->picture;
        $picture->clear();
        if (is_file($file)) $picture->loadFromFile($file);
        [$w, $h] = $picture->size();
        if ($w === 0 || $h === 0) {
            $this->path = null;
            $this->pictureWidth = $this->pictureHeight = 0;
            $this->setZoom(1.0);
            $this->status->caption = 'Cannot open ' . basename($file);
            return false;
        }
        $this->path = $file;
        $this->pictureWidth = $w;
        $this->pictureHeight = $h;
        $this->form->caption = basename($file) . ' - Image viewer';
        $this->setZoom(1.0);
        return true;
    }

    public function zoomIn(): void
    {
        $this->setZoom($this->zoom * 2);
    }

    public function zoomOut(): void
    {
        $this->setZoom($this->zoom / 2);
    }

    public function actualSize(): void
    {
        $this->setZoom(1.0);
    }

    /** The largest zoom that shows the whole picture in the box. */
    public function fit(): void
    {
        if ($this->pictureWidth === 0) return;
        $this->setZoom(min(($this->box->width - 4) / $this->pictureWidth, ($this->box->height - 4) / $this->pictureHeight));
    }

    /**
     * Sizes the image control to the picture at the zoom, keeping the point at the middle of
     * the view in the middle where the picture is large enough to scroll.
     */
    public function setZoom(float $zoom): void
    {
        $zoom = max(self::ZOOM_MIN, min(self::ZOOM_MAX, $zoom));
        $hs = $this->box->horzScrollBar;
        $vs = $this->box->vertScrollBar;
        $oldW = max(1, $this->image->width);
        $oldH = max(1, $this->image->height);
        $cx = ($hs->position + $this->box->width / 2) / $oldW;
        $cy = ($vs->position + $this->box->height / 2) / $oldH;
        $hs->position = 0;
        $vs->position = 0;
        $this->zoom = $zoom;
        $w = (int)round($this->pictureWidth * $zoom);
        $h = (int)round($this->pictureHeight * $zoom);
        $this->image->setBounds(0, 0, $w, $h);
        $this->scrollTo((int)round($cx * $w - $this->box->width / 2), (int)round($cy * $h - $this->box->height / 2));
        $this->updateStatus();
    }

    /** Scrolls so that the picture's point x, y (in shown pixels) is at the view's top left. */
    public function scrollTo(int $x, int $y): void
    {
        $this->box->horzScrollBar->position = max(0, $x);
        $this->box->vertScrollBar->position = max(0, $y);
    }

    public function updateStatus(): void
    {
        $this->status->caption = $this->path === null ? 'No picture'
            : sprintf('%d × %d pixels, %g %%', $this->pictureWidth, $this->pictureHeight, round($this->zoom * 100, 1));
    }
}
