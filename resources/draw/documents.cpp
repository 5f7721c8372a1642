// Writes the offline document into the resources folder: the page shown in
// place of a datasheet or web page when the web cannot be reached.
//
//   g++ -std=c++20 -fPIC documents.cpp $(pkg-config --cflags --libs Qt6Gui) -o /tmp/draw_documents
//   QT_QPA_PLATFORM=offscreen /tmp/draw_documents ..
#include <QGuiApplication>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QTextDocument>

int main(int argc, char** argv) {
    QGuiApplication app(argc, argv);
    const QString dir = argc > 1 ? argv[1] : ".";
    QPdfWriter pdf(dir + "/internet_not_available.pdf");
    pdf.setPageSize(QPageSize(QPageSize::A4));
    pdf.setResolution(300);
    pdf.setTitle("Internet not available");
    pdf.setCreator("Ohmquill");
    QTextDocument text;
    text.setDefaultFont(QFont("Nimbus Sans", 12));
    text.setHtml(
        "<h1>Internet not available</h1>"
        "<p>This page needs a connection to the internet, and none could be made just now.</p>"
        "<p>Please check that your computer is online (network cable, Wi-Fi, proxy or firewall) and try again. "
        "Everything else in Ohmquill works without a connection.</p>"
        "<p>Datasheets and web pages open in your web browser once the connection is back.</p>"
        "<hr/>"
        "<h1>Internet nicht verfügbar</h1>"
        "<p>Diese Seite braucht eine Verbindung zum Internet, und es konnte gerade keine hergestellt werden.</p>"
        "<p>Bitte prüfen Sie, ob Ihr Computer online ist (Netzwerkkabel, WLAN, Proxy oder Firewall), und versuchen "
        "Sie es erneut. Alles andere in Ohmquill funktioniert ohne Verbindung.</p>"
        "<p>Datenblätter und Webseiten öffnen sich in Ihrem Webbrowser, sobald die Verbindung wieder besteht.</p>");
    QPainter p(&pdf);
    const QRectF page = pdf.pageLayout().paintRectPixels(pdf.resolution());
    const double scale = pdf.resolution() / 96.0;
    p.scale(scale, scale);
    text.setTextWidth(page.width() / scale);
    text.drawContents(&p);
    return 0;
}
