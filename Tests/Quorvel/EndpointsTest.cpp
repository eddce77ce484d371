#include "Quorvel/Endpoints.h"

#include <QProcessEnvironment>
#include <QTest>

namespace quorvel::tests {

using namespace Qt::StringLiterals;

namespace {

const QString placesVariable = u"QUORVEL_PLACES_ENDPOINT"_s;
const QString weatherVariable = u"QUORVEL_WEATHER_ENDPOINT"_s;

QProcessEnvironment environmentWith(const QString &variable, const QString &address)
{
    QProcessEnvironment environment;
    environment.insert(variable, address);
    return environment;
}

QString refusalOf(const QString &address)
{
    try {
        static_cast<void>(Endpoints::read(environmentWith(placesVariable, address)));
    } catch (const EndpointError &error) {
        return error.errorDescription();
    }
    return {};
}

} // namespace

class EndpointsTest final : public QObject
{
    Q_OBJECT

private slots:
    void thePublicServicesAreUsedWhereNothingIsSaid()
    {
        QCOMPARE(Endpoints::read(QProcessEnvironment()), Endpoints());
        QCOMPARE(Endpoints::read(environmentWith(placesVariable, QString())), Endpoints());
    }

    void eachVariableNamesItsOwnService()
    {
        const QUrl url(u"https://maps.example/api"_s);
        QCOMPARE(Endpoints::read(environmentWith(placesVariable, url.toString())),
                 (Endpoints{.places = url, .weather = {}}));
        QCOMPARE(Endpoints::read(environmentWith(weatherVariable, url.toString())),
                 (Endpoints{.places = {}, .weather = url}));
    }

    void anAddressThatKeepsThePositionPrivateIsAccepted_data()
    {
        QTest::addColumn<QString>("address");
        QTest::newRow("https") << u"https://maps.example/api/interpreter"_s;
        QTest::newRow("https, with a port") << u"https://maps.example:8443/"_s;
        QTest::newRow("capitals") << u"HTTPS://Maps.Example/"_s;
        QTest::newRow("http, by number") << u"http://127.0.0.1:8080/v1/forecast"_s;
        QTest::newRow("http, by number, IPv6") << u"http://[::1]:8080/"_s;
        QTest::newRow("http, by name") << u"http://localhost/"_s;
        QTest::newRow("http, by name, capitals") << u"http://LOCALHOST/"_s;
    }

    void anAddressThatKeepsThePositionPrivateIsAccepted()
    {
        QFETCH(const QString, address);
        const Endpoints endpoints = Endpoints::read(environmentWith(placesVariable, address));
        QCOMPARE(endpoints.places, QUrl(address));
    }

    void anyOtherAddressIsRefused_data()
    {
        QTest::addColumn<QString>("address");
        QTest::newRow("http to elsewhere") << u"http://maps.example/"_s;
        QTest::newRow("a name that begins alike") << u"http://localhost.example/"_s;
        QTest::newRow("a number that begins alike") << u"http://127.0.0.1.example/"_s;
        QTest::newRow("this machine as the user") << u"http://127.0.0.1@maps.example/"_s;
        QTest::newRow("with a user") << u"https://me@maps.example/"_s;
        QTest::newRow("a file") << u"file:///etc/passwd"_s;
        QTest::newRow("another scheme") << u"ftp://127.0.0.1/"_s;
        QTest::newRow("without a scheme") << u"maps.example/api"_s;
        QTest::newRow("without a host") << u"https:///api"_s;
        QTest::newRow("no address") << u"https://maps example/"_s;
        QTest::newRow("blank") << u" "_s;
    }

    void anyOtherAddressIsRefused()
    {
        QFETCH(const QString, address);
        QVERIFY(!refusalOf(address).isEmpty());
    }

    void theRefusalNamesTheVariableAndTheAddress()
    {
        QCOMPARE(refusalOf(u"http://maps.example/"_s),
                 u"QUORVEL_PLACES_ENDPOINT is “http://maps.example/”: only https is accepted, or "
                 "http on this machine, without a user."_s);
    }

    void anAddressThatCannotBeReadIsShownAsItWasTyped()
    {
        QVERIFY(refusalOf(u"https://maps example/"_s).contains(u"is “https://maps example/”: "_s));
        QVERIFY(refusalOf(u"https://[::1/"_s).contains(u"is “https://[::1/”: "_s));
    }

    void theRefusalKeepsAPasswordToItself_data()
    {
        QTest::addColumn<QString>("address");
        QTest::addColumn<QString>("shown");
        QTest::newRow("of an address")
            << u"https://me:secret@maps.example/"_s << u"“https://maps.example/”"_s;
        QTest::newRow("of no address")
            << u"https://me:secret@maps example/"_s << u"“maps example/”"_s;
        QTest::newRow("that ends the host")
            << u"https://me:a/secret@maps.example/"_s << u"“maps.example/”"_s;
    }

    void theRefusalKeepsAPasswordToItself()
    {
        QFETCH(const QString, address);
        QFETCH(const QString, shown);
        const QString sentence = refusalOf(address);
        QVERIFY2(sentence.contains(shown), qPrintable(sentence));
        QVERIFY(!sentence.contains(u"secret"_s));
    }
};

} // namespace quorvel::tests

QTEST_GUILESS_MAIN(quorvel::tests::EndpointsTest)
#include "EndpointsTest.moc"
