// Writes the offline document into the resources folder: the page shown in
// place of a datasheet or web page when the web cannot be reached, in English
// and, as "_de", in German.
//
//   g++ -std=c++20 -fPIC documents.cpp $(pkg-config --cflags --libs Qt6Gui) -o /tmp/draw_documents
//   QT_QPA_PLATFORM=offscreen /tmp/draw_documents ..
#include <QGuiApplication>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QTextDocument>

namespace {

// A card-sized page as tall as its text: a phone shows it across its width
// with the text at a reading size, where an A4 page's text came out at 5 px.
void write(const QString& file, const char* title, const char* html) {
    constexpr double widthMm = 90, marginMm = 8, mmPerPx = 25.4 / 96.0;
    QTextDocument text;
    text.setDefaultFont(QFont("Nimbus Sans", 12));
    text.setHtml(QString::fromUtf8(html));
    text.setTextWidth((widthMm - 2 * marginMm) / mmPerPx);
    const double heightMm = text.size().height() * mmPerPx + 2 * marginMm;
    QPdfWriter pdf(file);
    pdf.setPageSize(QPageSize(QSizeF(widthMm, heightMm), QPageSize::Millimeter, "Card"));
    pdf.setPageMargins(QMarginsF(marginMm, marginMm, marginMm, marginMm), QPageLayout::Millimeter);
    pdf.setResolution(300);
    pdf.setTitle(QString::fromUtf8(title));
    pdf.setCreator("Ohmquill");
    QPainter p(&pdf);
    const double scale = pdf.resolution() / 96.0;
    p.scale(scale, scale);
    text.drawContents(&p);
}

}  // namespace

int main(int argc, char** argv) {
    QGuiApplication app(argc, argv);
    const QString dir = argc > 1 ? argv[1] : ".";
    write(dir + "/internet_not_available.pdf", "Internet not available",
          "<h1>Internet not available</h1>"
          "<p>This page needs a connection to the internet, and none could be made just now.</p>"
          "<p>Please check that your computer is online (network cable, Wi-Fi, proxy or firewall) and try again. "
          "Everything else in Ohmquill works without a connection.</p>"
          "<p>Datasheets and web pages open in your web browser once the connection is back.</p>");
    write(dir + "/internet_not_available_de.pdf", "Internet nicht verfügbar",
          "<h1>Internet nicht verfügbar</h1>"
          "<p>Diese Seite braucht eine Verbindung zum Internet, und es konnte gerade keine hergestellt werden.</p>"
          "<p>Bitte prüfe, ob dein Computer online ist (Netzwerkkabel, WLAN, Proxy oder Firewall), und versuche "
          "es erneut. Alles andere in Ohmquill funktioniert ohne Verbindung.</p>"
          "<p>Datenblätter und Webseiten öffnen sich in deinem Webbrowser, sobald die Verbindung wieder besteht.</p>");
    return 0;
}
