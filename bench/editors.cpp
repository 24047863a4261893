// Loads a 100,000-line PHP file into the code editor through its Lines and the same file into
// a QScintilla editor with the same lexer straight from C++; reads a 1 MB rich text file into
// the rich text box and the same document into a Qt text document from C++. Prints the best
// of three runs of each and the ratios.
#include <Qsci/qscilexerhtml.h>
#include <Qsci/qsciscintilla.h>
#include <QApplication>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include "components/codeeditor/tsynedit.h"
#include "toolkit/comctrls/trichedit.h"
#include "toolkit/forms/tform.h"
#include "toolkit/kernel/richtext.h"
#include "toolkit/kernel/tstrings.h"

using namespace qv;

namespace {
// Runs the callable three times and returns the fastest wall-clock time in milliseconds; the start
// value of 1e18 is larger than any real run, so the first run always replaces it.
double bestMs(const std::function<void()>& run) {
  double best = 1e18;
  for (int i = 0; i < 3; ++i) {
    auto t0 = std::chrono::steady_clock::now();
    run();
    best = std::min(best, std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count());
  }
  return best;
}

// Reads the whole file in binary mode, so the CR LF line ends reach both editors unchanged; a file
// that cannot be opened gives an empty string.
std::string readFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

void writeFile(const std::string& path, const std::string& data) { std::ofstream(path, std::ios::binary) << data; }
}  // namespace

int main(int argc, char** argv) {
  // When no display platform is chosen, Qt is pointed at the offscreen one so the benchmark runs
  // without a screen.
  if (!getenv("QT_QPA_PLATFORM")) setenv("QT_QPA_PLATFORM", "offscreen", 0);
  QApplication app(argc, argv);
  std::string dir = argc > 1 ? argv[1] : "/tmp";

  // The PHP file: 100,000 lines of functions, strings, variables and comments.
  std::string php = "<?php\r\n";
  // Counting from 1 after the opening tag line gives 100,000 lines in all; i % 4 cycles the four
  // line kinds, so i = 4 writes function f4 and i = 5 an assignment.
  for (int i = 1; i < 100000; ++i) {
    switch (i % 4) {
      case 0:
        php += "function f" + std::to_string(i) + "($a, $b) { return $a + $b * " + std::to_string(i) + "; }";
        break;
      case 1: php += "  $name = 'value " + std::to_string(i) + "'; // a comment"; break;
      case 2: php += "  if ($x > 10) echo \"text $x\";"; break;
      default: php += "  /* block */ $list[] = array(1, 2, 3);"; break;
    }
    php += "\r\n";
  }
  std::string phpPath = dir + "/bench_editor.php";
  writeFile(phpPath, php);

  auto* form = new TForm(nullptr);
  form->SetBounds(0, 0, 800, 600);
  form->Show();
  auto* ed = new TSynEdit(form);
  ed->SetParent(form);
  ed->SetBounds(0, 0, 800, 300);
  auto* syn = new TSynPHPSyn(form);
  ed->SetHighlighter(syn);
  app.processEvents();
  // The file read sits inside the timed callable on both sides, and processEvents lets the work
  // queued by the text change count too.
  double toolkitMs = bestMs([&] {
    ed->Lines()->SetText(readFile(phpPath));
    app.processEvents();
  });
  int lines = ed->Lines()->Count();

  QsciScintilla sci;
  QsciLexerHTML lexer;
  sci.setUtf8(true);
  sci.setLexer(&lexer);
  sci.resize(800, 300);
  sci.show();
  app.processEvents();
  double qsciMs = bestMs([&] {
    std::string data = readFile(phpPath);
    // SCI_SETTEXT takes the text as a zero-terminated string in its last argument; the first
    // argument is passed as 0.
    sci.SendScintilla(QsciScintillaBase::SCI_SETTEXT, 0ul, data.c_str());
    app.processEvents();
  });

  // The rich text file: about 1 MB of paragraphs with changing formats.
  TRichDocument doc;
  TRichCharFormat fmt;
  std::string rtf;
  // The size test sees only the last serialisation, which is redone every 500 paragraphs (p = 499,
  // 999, ...), so the file ends at the first whole-document write of at least 1,000,000 bytes.
  for (int p = 0; rtf.size() < 1000000; ++p) {
    TRichParagraph para;
    // Every third paragraph, starting with the first, is centred.
    para.Alignment = p % 3 == 0 ? taCenter : taLeftJustify;
    for (int r = 0; r < 6; ++r) {
      fmt.Style = TFontStyles((p + r) % 16);
      fmt.Color = (r * 0x203040) & 0xFFFFFF;
      fmt.Size = 8 + r;
      para.Runs.push_back({"Run " + std::to_string(r) + " of paragraph " + std::to_string(p) + " caf\xC3\xA9 ", fmt});
    }
    doc.Paragraphs.push_back(std::move(para));
    if (p % 500 == 499) rtf = WriteRtf(doc);
  }
  std::string rtfPath = dir + "/bench_rich.rtf";
  writeFile(rtfPath, rtf);

  auto* rich = new TRichEdit(form);
  rich->SetParent(form);
  rich->SetBounds(0, 300, 800, 300);
  app.processEvents();
  double richMs = bestMs([&] {
    rich->SetRichText(readFile(rtfPath));
    app.processEvents();
  });
  double readMs = bestMs([&] { rich->RichText(); });

  QTextEdit plain;
  plain.resize(800, 300);
  plain.show();
  double qtRichMs = bestMs([&] {
    // Parsing sits inside the timed callable, so this side also reads the rich text before
    // filling; only point size and bold weight are carried over to the Qt formats.
    TRichDocument d = ReadRtf(readFile(rtfPath), TRichCharFormat());
    QTextDocument* qd = plain.document();
    // Clearing keeps each of the three runs from appending to the previous run's text.
    qd->clear();
    QTextCursor c(qd);
    c.beginEditBlock();
    bool first = true;
    for (const TRichParagraph& para : d.Paragraphs) {
      // A cleared document already holds one empty block, so a new block is inserted only between
      // paragraphs.
      if (!first) c.insertBlock();
      first = false;
      for (const TRichRun& r : para.Runs) {
        QTextCharFormat f;
        f.setFontPointSize(r.Format.Size);
        f.setFontWeight(InSet(r.Format.Style, fsBold) ? QFont::Bold : QFont::Normal);
        c.insertText(QString::fromUtf8(r.Text.data(), int(r.Text.size())), f);
      }
    }
    c.endEditBlock();
    app.processEvents();
  });

  std::printf("code editor: %d lines (%.1f MB) through Lines: %.1f ms; QScintilla from C++: %.1f ms; ratio %.2f\n",
              lines, php.size() / 1e6, toolkitMs, qsciMs, toolkitMs / qsciMs);
  std::printf(
      "rich text box: %.2f MB rich text set: %.1f ms (read back as rich text: %.1f ms); "
      "parse and fill a Qt document from C++: %.1f ms; ratio %.2f\n",
      rtf.size() / 1e6, richMs, readMs, qtRichMs, richMs / qtRichMs);
  delete form;
  return 0;
}
