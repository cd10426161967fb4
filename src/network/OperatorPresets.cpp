#include "network/OperatorPresets.h"

#include <algorithm>

#include "lang/Languages.h"
#include "lang/RestoredLetters.h"

namespace qm::network {

namespace {

struct CountryRow {
    const char* name;     // every language but Chinese (entry 0 only), Polish and Turkish
    const char* polish;   // "?" stands for a letter the stored texts lost
    const char* turkish;
    OperatorSlots mmsOperators;   // in list order; the position is written to setup.dat
    OperatorSlots smtpOperators;  // none: the SMTP pages do not offer the country
};

// Names, their order and their blanks ("Tele2 ") are as the camera knows them: the
// positions are written to the files.
// clang-format off
constexpr std::array<CountryRow, kCountryCount> kCountries{{
    // 0
    {"China", "Chiny", "?in",
     {"China Mobile", "China Unicom"},
     {"China Mobile", "China Unicom"}},
    // 1
    {"United States", "USA", "amerika",
     {"T-Mobile", "AT&T"},
     {"T-Mobile", "AT&T"}},
    // 2
    {"Deutschland", "Niemcy", "almanya",
     {"Vodafone", "T-Mobile", "E-Plus", "O2"},
     {"Vodafone", "T-Mobile", "E-Plus", "O2"}},
    // 3
    {"United Kingdom", "Wlk. Brytania", "ingiltere",
     {"Vodafone", "O2", "O2 Payandgo", "Orange", "3", "Virgin", "Vodafone Prepay", "BT Mobile", "ASDA Mobile"},
     {"Vodafone", "O2", "T-Mobile", "Orange", "3", "Virgin", "Tesco Mobile", "ASDA Mobile"}},
    // 4
    {"Canada", "Kanada", "kanada",
     {"Fido", "Rogers"},
     {"Fido", "Rogers"}},
    // 5
    {"Sweden", "Szwecja", "isvec",
     {"Telenor", "Telia", "Tele2 "},
     {"Telenor", "Telia", "Tele2"}},
    // 6
    {"Slovenia", "S?owenia", "slovenya",
     {"Mobitel", "Izi Mobil", "Si Mobil", "Tusmobil", "Bob", "Telemach"},
     {"Mobitel", "Simobil", "Tusmobil", "izimobil", "Bob", "Telemach"}},
    // 7
    {"Portugal", "Portugalia", "portekiz",
     {"Optimus", "Vodafone"},
     {"Optimus", "Vodafone"}},
    // 8
    {"Turkey", "Turcja", "turkiye",
     {"Avea", "Turkcell"},
     {"Avea", "Turkcell"}},
    // 9
    {"Schweiz", "Szwajcaria", "isvi?re",
     {"Orange", "Sunrise", "Swisscom"},
     {"Orange", "Sunrise", "Swisscom"}},
    // 10
    {"Spain", "Hiszpania", "ispanya",
     {"Orange", "Vodafone", "Telstra", "Movistar"},
     {"Amena", "Vodafone", "Telefonica", "Orange"}},
    // 11
    {"Slovakia", "S?owacja", "slovakya",
     {"T-Mobile", "Orange", "O2"},
     {"T-Mobile", "Orange", "O2"}},
    // 12
    {"Russia", "Rosja", "rusya",
     {"A Mobile", "Beeline"},
     {"MTS", "Beeline"}},
    // 13
    {"Romania", "Rumunia", "romanya",
     {"Orange", "Telekom", "Vodafone"},
     {"Orange"}},
    // 14
    {"Poland", "Polska", "polonya",
     {"ERA", "Orange", "Plus", "Heyah", "Play"},
     {"ERA", "Orange"}},
    // 15
    {"Netherlands", "Holandia", "hollanda",
     {"T-Mobile", "Vodafone"},
     {"T-Mobile", "Vodafone"}},
    // 16
    {"Italy", "W?ochy", "italya",
     {"TIM", "Vodafone"},
     {"TIM", "Vodafone"}},
    // 17
    {"Ireland", "Irlandia", "irlanda",
     {"Meteor", "Vodafone"},
     {"Meteor", "Vodafone"}},
    // 18
    {"Hungary", "W?gry", "macaristan",
     {"T-Mobile", "Vodafone"},
     {"Pannon (contract)", "Vodafone", "T-Mobile"}},
    // 19
    {"Greece", "Grecja", "yunanistan",
     {"T-Cosmote", "Vodafone"},
     {"T-Cosmote", "Vodafone"}},
    // 20
    {"France", "Francja", "fransa",
     {"Bouygues", "Orange", "SFR", "Free"},
     {"Bouygues", "Orange"}},
    // 21
    {"Australia", "Australia", "avustralya",
     {"Optus", "Telstra", "Mic1", "Vodafone", "Three", "Virgin"},
     {"Optus", "Telstra", "Vodafone", "Three", "Virgin"}},
    // 22
    {"Oesterreich", "Austria", "avusturya",
     {"A1", "T-Mobile"},
     {"A1", "T-Mobile"}},
    // 23
    {"Brazil", "Brazylia", "brezilya",
     {"Brazil Telecom", "Claro"},
     {"Brazil Telecom", "Claro"}},
    // 24
    {"Bulgaria", "Bu?garia", "bulgaristan",
     {"Globul", "Mtel", "Vivacom"},
     {"Globul", "Mtel", "Vivacom"}},
    // 25
    {"Croatia", "Chorwacja", "h?rvatistan",
     {"VIPNet", "T-mobile HR"},
     {"VIPNet"}},
    // 26
    {"Ceska republika", "Czechy", "?ek cumhuriyeti",
     {"Eurotel", "O2", "T-Mobile", "Vodafone"},
     {"Eurotel", "O2", "T-Mobile", "Vodafone"}},
    // 27
    {"Denmark", "Dania", "danimarka",
     {"Sonofon", "TDC", "Telia"},
     {"TDC", "Telia"}},
    // 28
    {"Finland", "Finlandia", "finlandiya",
     {"Alands", "DNA", "Sonera", "Elisa"},
     {"Radiolinja", "DNA", "Sonera", "Elisa"}},
    // 29
    {"New Zealand", "Nowa Zelandia", "yeni zelanda",
     {"Vodafone"},
     {"Vodafone"}},
    // 30
    {"Norway", "Norwegia", "norve?",
     {"Teila N", "Telenor", "Onecall", "Tele2", "NetworkNorway", "Chess"},
     {"Teila N", "Telenor", "Tele2", "NetworkNorway"}},
    // 31
    {"South Africa", "RPA", "güney afrika",
     {"Cell C", "Virgin", "MTN", "Vodacom"},
     {"Cell C", "Vodacom", "MTN"}},
    // 32
    {"Egypt", "Egipt", "m?s?r",
     {"MobilNil", "Vodafone"},
     {"MobilNil", "Vodafone"}},
    // 33
    {"Ukraine", "Ukraina", "ukrayna",
     {"KiyvStar", "MTS", "LIFE", "Beeline UA", "UMC Ukraine"},
     {"KiyvStar", "MTS", "LIFE", "Beeline UA"}},
    // 34
    {"Lithuania", "Litwa", "litvanya",
     {"Omnitel", "Omnitel Ezio", "Tele2 Pildyk", "Bite"},
     {"Omnitel", "Bite"}},
    // 35
    {"India", "Indie", "hindistan",
     {"Idea", "CellOne", "BPL", "Airtel", "VodaFone"},
     {"Idea", "BPL", "Airtel", "VodaFone"}},
    // 36
    {"Latvia", "?otwa", "letonya",
     {"Okarte", "Zelta zivtina", "BITE Latvia"},
     {"LMT"}},
    // 37
    {"Namibia", "Namibia", "namibya",
     {"MTC"},
     {"MTC"}},
    // 38
    {"Estonia", "Estonia", "estonya",
     {"EMT", "ELISA", "TELE2"},
     {"EMT", "ELISA", "TELE2"}},
    // 39
    {"Belgium", "Belgia", "bel?ika",
     {"Proximus", "Mobistar", "Base"},
     {"Proximus", "Mobistar", "Base"}},
    // 40
    {"Cyprus", "Cypr", "k?br?s",
     {"Cyta"},
     {"Cyta"}},
    // 41
    {"Cayman Islands", "Kajmany", "cayman adalar?",
     {"Digicel"},
     {}},
    // 42
    {"Israel", "Izrael", "?srail",
     {"Golan Telecom"},
     {}},
}};
// clang-format on

constexpr const char* kChinaChinese = "中国";
constexpr std::array<const char*, 2> kChinaOperatorsChinese{"中国移动", "中国联通"};

// Preset rows: the operators' published settings, taken from the public carrier dataset
// (apns-conf.xml). Above each row: country/operator and the operator's name here, then the
// dataset entry as mcc/mnc "carrier" (with its apn where several entries share the name).
// scripts/check_presets.py compares every row with its entry again. An operator without a
// row has no known preset; Auto mode refuses it.
//
// MMS rows take mmsc, apn, mmsproxy, mmsport, user, password of an entry whose type includes
// "mms". A gateway that is not a dotted IPv4 address, a port that is not 2 to 4 digits or a
// text over its field's limit is left empty; zero-padded address parts are written plainly.
// clang-format off
constexpr MmsPresetRow kMmsPresetRows[] = {
    // 0/0 "China Mobile": 460/00 "中国移动 (China Mobile) WAP&MMS"
    {0, 0, {"http://mmsc.monternet.com", "cmwap", "10.0.0.172", "80", "", ""}},
    // 0/1 "China Unicom": 460/01 "联通彩信"
    {0, 1, {"http://mmsc.myuni.com.cn", "3gwap", "10.0.0.172", "80", "", ""}},
    // 1/0 "T-Mobile": 310/260 "T-Mobile US"
    {1, 0, {"http://mms.msg.eng.t-mobile.com/mms/wapenc", "fast.t-mobile.com", "", "", "", ""}},
    // 1/1 "AT&T": 310/410 "ATT Phone"
    //   gateway 'proxy.mobile.att.net' not a dotted IPv4 address: left empty
    {1, 1, {"http://mmsc.mobile.att.net", "phone", "", "80", "", ""}},
    // 2/0 "Vodafone": 262/02 "Vodafone DE-MMS"
    {2, 0, {"http://139.7.24.1/servlets/mms", "event.vodafone.de", "139.7.29.17", "80", "", ""}},
    // 2/1 "T-Mobile": 262/01 "Telekom Internet"
    {2, 1, {"http://mms.t-mobile.de/servlets/mms", "internet.telekom", "109.237.176.193", "8008", "telekom", "telekom"}},
    // 2/2 "E-Plus": no entry under this name in the dataset, no known preset
    // 2/3 "O2": 262/07 "O2 DE Internet"
    {2, 3, {"http://10.81.0.7:8002", "internet", "82.113.100.5", "8080", "", ""}},
    // 3/0 "Vodafone": 234/15 "Vodafone MMS(Post)"
    {3, 0, {"http://mms.vodafone.co.uk/servlets/mms", "wap.vodafone.co.uk", "212.183.137.12", "8799", "wap", "wap"}},
    // 3/1 "O2": 234/10 "O2 Contract"
    {3, 1, {"http://mmsc.mms.o2.co.uk:8002/", "wap.o2.co.uk", "193.113.200.195", "8080", "o2wap", "password"}},
    // 3/2 "O2 Payandgo": 234/10 "O2 PAYG"
    {3, 2, {"http://mmsc.mms.o2.co.uk:8002/", "payandgo.o2.co.uk", "193.113.200.195", "8080", "payandgo", "password"}},
    // 3/3 "Orange": 234/33 "Orange MMS"
    {3, 3, {"http://mms.orange.co.uk/", "orangemms", "192.168.224.10", "8081", "", ""}},
    // 3/4 "3": 234/20 "3 MMS"
    {3, 4, {"http://mms.um.three.co.uk:10021/mmsc", "three.co.uk", "217.171.129.2", "8799", "", ""}},
    // 3/5 "Virgin": 234/30 "Virgin MMS"
    {3, 5, {"http://mms.virginmobile.co.uk:8002", "goto.virginmobile.uk", "193.30.166.2", "8080", "user", ""}},
    // 3/6 "Vodafone Prepay": 234/15 "Vodafone Prepay"
    {3, 6, {"http://mms.vodafone.co.uk/servlets/mms", "pp.vodafone.co.uk", "212.183.137.12", "8799", "wap", "wap"}},
    // 3/7 "BT Mobile": 234/15 "BT Mobile"
    {3, 7, {"http://mms.bt.com/servlets/mms", "btmobile.bt.com", "212.183.137.12", "8799", "bt", "bt"}},
    // 3/8 "ASDA Mobile": 234/30 "Asda Mobile"
    {3, 8, {"http://mms/", "everywhere", "149.254.201.135", "8080", "eesecure", "secure"}},
    // 4/0 "Fido": 302/370 "Fido Netsvcs"
    //   gateway 'mmsproxy.fido.ca' not a dotted IPv4 address: left empty
    {4, 0, {"http://mms.fido.ca", "netsvcs", "", "80", "", ""}},
    // 4/1 "Rogers": 302/720 "Rogers Netsvcs"
    //   gateway 'mmsproxy.rogers.com' not a dotted IPv4 address: left empty
    {4, 1, {"http://mms.gprs.rogers.com", "netsvcs", "", "80", "", ""}},
    // 5/0 "Telenor": 240/08 "Telenor MMS"
    {5, 0, {"http://mms", "services.telenor.se", "172.30.253.241", "8799", "", ""}},
    // 5/1 "Telia": 240/01 "Telia MMS"
    {5, 1, {"http://mmss/", "mms.telia.se", "193.209.134.132", "80", "", ""}},
    // 5/2 "Tele2 ": 240/07 "Tele2 MMS"
    {5, 2, {"http://mmsc.tele2.se", "4g.tele2.se", "130.244.202.30", "8080", "", ""}},
    // 6/0 "Mobitel": 293/41 "Mobitel MMS"
    {6, 0, {"http://mms.mobitel.si/servlets/mms", "internet", "213.229.249.40", "8080", "mobitel", "internet"}},
    // 6/1 "Izi Mobil": no entry under this name in the dataset, no known preset
    // 6/2 "Si Mobil": 293/40 "Si.mobil MMS"
    {6, 2, {"http://mmc", "mms.simobil.si", "80.95.224.46", "9201", "simobil", "internet"}},
    // 6/3 "Tusmobil": 293/70 "Tusmobil MMS"
    {6, 3, {"http://mms.tusmobil.si:8002", "mms.tusmobil.si", "91.185.221.85", "8080", "tusmobil", "mms"}},
    // 6/4 "Bob": no entry under this name in the dataset, no known preset
    // 6/5 "Telemach": no entry under this name in the dataset, no known preset
    // 7/0 "Optimus": no entry under this name in the dataset, no known preset
    // 7/1 "Vodafone": 268/01 "Vodafone PT WAP MMS"
    {7, 1, {"http://mms/servlets/mms", "vas.vodafone.pt", "213.30.27.63", "8799", "vas", "vas"}},
    // 8/0 "Avea": 286/03 "AVEA MMS"
    {8, 0, {"http://mms.avea.com.tr/servlets/mms", "mms", "213.161.151.201", "8080", "mms", "mms"}},
    // 8/1 "Turkcell": 286/01 "Turkcell MMS"
    {8, 1, {"http://mms.turkcell.com.tr/servlets/mms", "mms", "212.252.169.217", "8080", "mms", "mms"}},
    // 9/0 "Orange": no entry under this name in the dataset, no known preset
    // 9/1 "Sunrise": 228/02 "Sunrise MMS"
    {9, 1, {"http://mmsc.sunrise.ch", "mms.sunrise.ch", "212.35.34.75", "8080", "", ""}},
    // 9/2 "Swisscom": 228/01 "Swisscom-MMS"
    {9, 2, {"http://mms.natel.ch:8079", "event.swisscom.ch", "192.168.210.2", "8080", "", ""}},
    // 10/0 "Orange": 214/03 "Orange MMS"
    {10, 0, {"http://mms.orange.es", "orangemms", "172.22.188.25", "8080", "orange", "orange"}},
    // 10/1 "Vodafone": 214/01 "Vodafone ES MMS"
    {10, 1, {"http://mmsc.vodafone.es/servlets/mms", "mms.vodafone.net", "212.73.32.10", "80", "wap@wap", "wap125"}},
    // 10/2 "Telstra": no entry under this name in the dataset, no known preset
    // 10/3 "Movistar": 214/07 "Movistar"
    {10, 3, {"http://mms.movistar.com", "telefonica.es", "", "8080", "telefonica", "telefonica"}},
    // 11/0 "T-Mobile": 231/02 "T-Mobile MMS"
    //   gateway '192.168.001.001' written without leading zeros
    {11, 0, {"http://mms", "mms", "192.168.1.1", "8080", "mms", "mms"}},
    // 11/1 "Orange": 231/01 "Orange MMS"
    {11, 1, {"http://imms.orange.sk", "mms", "213.151.208.145", "8799", "wap", "wap"}},
    // 11/2 "O2": 231/06 "O2 SK MMS"
    {11, 2, {"http://mms.o2world.sk:8002", "o2mms", "10.97.1.11", "8080", "", ""}},
    // 12/0 "A Mobile": no entry under this name in the dataset, no known preset
    // 12/1 "Beeline": 250/99 "BeeLine RU MMS"
    {12, 1, {"http://mms/", "mms.beeline.ru", "192.168.94.23", "8080", "beeline", "beeline"}},
    // 13/0 "Orange": 226/10 "Orange MMS"
    {13, 0, {"http://wap.mms.orange.ro:8002", "mms", "62.217.247.252", "8799", "", ""}},
    // 13/1 "Telekom": no entry under this name in the dataset, no known preset
    // 13/2 "Vodafone": 226/01 "Vodafone RO MMS"
    {13, 2, {"http://multimedia/servlets/mms", "mms.vodafone.ro", "193.230.161.231", "8080", "mms", "vodafone"}},
    // 14/0 "ERA": 260/02 "Era MMS"
    {14, 0, {"http://mms.era.pl/servlets/mms", "eramms", "213.158.194.226", "8080", "eramms", "eramms"}},
    // 14/1 "Orange": 260/03 "MMS Orange"
    //   gateway '192.168.006.104' written without leading zeros
    {14, 1, {"http://mms.orange.pl", "mms", "192.168.6.104", "8080", "mms", "mms"}},
    // 14/2 "Plus": 260/01 "Plus MMS"
    {14, 2, {"http://mms.plusgsm.pl:8002", "mms", "212.2.96.16", "8080", "", ""}},
    // 14/3 "Heyah": 260/02 "Heyah MMS"
    //   gateway '213.158.194.057' written without leading zeros
    {14, 3, {"http:/mms.heyah.pl/servlets/mms", "heyahmms", "213.158.194.57", "8080", "heyah", "heyah"}},
    // 14/4 "Play": 260/06 "Play MMS"
    {14, 4, {"http://mmsc.play.pl/mms/wapenc", "mms", "", "8080", "", ""}},
    // 15/0 "T-Mobile": 204/16 "T-Mobile MMS"
    //   gateway '010.010.010.011' written without leading zeros
    {15, 0, {"http://t-mobilemms", "mms", "10.10.10.11", "8080", "tmobilemms", "tmobilemms"}},
    // 15/1 "Vodafone": 204/04 "Vodafone MMS Business"
    {15, 1, {"http://mmsc.mms.vodafone.nl", "office.vodafone.nl", "192.168.251.150", "8799", "vodafone", "vodafone"}},
    // 16/0 "TIM": 222/01 "TIM MMS"
    {16, 0, {"http://mms.tim.it/servlets/mms", "mms.tim.it", "213.230.130.89", "80", "", ""}},
    // 16/1 "Vodafone": 222/10 "Vodafone IT MMS"
    {16, 1, {"http://mms.vodafone.it/servlets/mms", "mms.vodafone.it", "10.128.224.10", "80", "", ""}},
    // 17/0 "Meteor": 272/03 "Meteor MMS"
    {17, 0, {"http://mms.mymeteor.ie", "mms.mymeteor.ie", "10.85.85.85", "8799", "my", "meteor"}},
    // 17/1 "Vodafone": 272/01 "Vodafone MMS"
    {17, 1, {"http://www.vodafone.ie/mms", "mms.vodafone.net", "10.24.59.200", "80", "", ""}},
    // 18/0 "T-Mobile": 216/30 "T-Mobile MMS"
    //   gateway '212.051.126.010' written without leading zeros
    {18, 0, {"http://mms.t-mobile.hu/servlets/mms", "mms", "212.51.126.10", "8080", "mms", "mms"}},
    // 18/1 "Vodafone": 216/70 "Vodafone HU MMS"
    {18, 1, {"http://mms.vodafone.hu/servlets/mms", "mms.vodafone.net", "80.244.97.2", "8080", "", ""}},
    // 19/0 "T-Cosmote": 202/01 "Cosmote MMS"
    {19, 0, {"http://mmsc.cosmote.gr:8002", "mms", "10.10.10.20", "8080", "", ""}},
    // 19/1 "Vodafone": 202/05 "Vf MMS"
    {19, 1, {"http://mms.vodafone.gr", "mms.vodafone.net", "213.249.19.49", "5080", "user", "pass"}},
    // 20/0 "Bouygues": 208/20 "Bouygues MMS"
    {20, 0, {"http://mms.bouyguestelecom.fr/mms/wapenc", "mmsbouygtel.com", "62.201.129.226", "8080", "", ""}},
    // 20/1 "Orange": 208/01 "Orange MMS"
    //   gateway '192.168.010.200' written without leading zeros
    {20, 1, {"http://mms.orange.fr", "orange.acte", "192.168.10.200", "8080", "orange", "orange"}},
    // 20/2 "SFR": 208/10 "SFR MMS" apn "mmssfr"
    {20, 2, {"http://mms1", "mmssfr", "10.151.0.1", "8080", "", ""}},
    // 20/3 "Free": 208/15 "Free Mobile MMS"
    {20, 3, {"http://mms.free.fr", "mmsfree", "", "", "", ""}},
    // 21/0 "Optus": 505/02 "Optus MMS"
    {21, 0, {"http://mmsc.optus.com.au:8002/", "mms", "61.88.190.10", "8070", "", ""}},
    // 21/1 "Telstra": 505/01 "Telstra MMS"
    {21, 1, {"http://mmsc.telstra.com:8002", "telstra.mms", "10.1.1.180", "80", "", ""}},
    // 21/2 "Mic1": no entry under this name in the dataset, no known preset
    // 21/3 "Vodafone": 505/03 "Vodafone PXT"
    {21, 3, {"http://pxt.vodafone.net.au/pxtsend", "live.vodafone.com", "10.202.2.60", "8080", "", ""}},
    // 21/4 "Three": 505/06 "3 AU"
    {21, 4, {"http://mmsc.three.net.au:10021/mmsc", "3services", "10.176.57.25", "8799", "", ""}},
    // 21/5 "Virgin": 505/02 "Virgin AU MMS"
    //   gateway '202.139.083.152' written without leading zeros
    {21, 5, {"http://mms.virginvibe.com.au:8002/", "virginmms", "202.139.83.152", "8070", "*", "*"}},
    // 22/0 "A1": 232/01 "A1 MMS"
    {22, 0, {"http://mmsc.A1.net", "free.A1.net", "194.48.124.71", "8001", "ppp@a1plus.at", "ppp"}},
    // 22/1 "T-Mobile": 232/03 "T-Mobile A MMS"
    {22, 1, {"http://mmsc.t-mobile.at/servlets/mms", "gprsmms", "10.12.0.20", "80", "t-mobile", "tm"}},
    // 23/0 "Brazil Telecom": no entry under this name in the dataset, no known preset
    // 23/1 "Claro": 724/05 "Claro Foto"
    {23, 1, {"http://mms.claro.com.br", "mms.claro.com.br", "200.169.126.10", "8799", "claro", "claro"}},
    // 24/0 "Globul": 284/05 "GLOBUL MMS"
    {24, 0, {"http://mmsc1.mms.globul.bg:8002", "mms.globul.bg", "192.168.87.11", "8004", "mms", ""}},
    // 24/1 "Mtel": 284/01 "M-Tel MMS"
    {24, 1, {"http://mmsc/", "mms-gprs.mtel.bg", "10.150.0.33", "8080", "mtel", "mtel"}},
    // 24/2 "Vivacom": 284/03 "VIVACOM MMS"
    {24, 2, {"http://mmsc.vivacom.bg", "mms.vivacom.bg", "192.168.123.123", "8080", "mms", "mms"}},
    // 25/0 "VIPNet": 219/10 "VIPnet MMS"
    {25, 0, {"http://mms.vipnet.hr/servlets/mms", "mms.vipnet.hr", "212.91.99.91", "8080", "", ""}},
    // 25/1 "T-mobile HR": 219/01 "T-Mobile HR MMS"
    {25, 1, {"http://mms.t-mobile.hr/servlets/mms", "mms.htgprs", "10.12.0.4", "8080", "", ""}},
    // 26/0 "Eurotel": no entry under this name in the dataset, no known preset
    // 26/1 "O2": 230/02 "O2 CZ MMS"
    {26, 1, {"http://mms.o2active.cz:8002", "mms", "160.218.160.218", "8080", "", ""}},
    // 26/2 "T-Mobile": 230/01 "T-Mobile MMS"
    //   gateway '010.000.000.010' written without leading zeros
    {26, 2, {"http://mms", "mms.t-mobile.cz", "10.0.0.10", "80", "mms", "mms"}},
    // 26/3 "Vodafone": 230/03 "Vodafone CZ MMS"
    {26, 3, {"http://mms", "mms", "10.11.10.111", "80", "mms", "mms"}},
    // 27/0 "Sonofon": no entry under this name in the dataset, no known preset
    // 27/1 "TDC": 238/01 "TDC MMS" apn "mms"
    {27, 1, {"http://mmsc.tdc.dk:8002", "mms", "194.182.251.15", "8080", "", ""}},
    // 27/2 "Telia": 238/20 "Telia DK MMS"
    {27, 2, {"http://mms.telia.dk", "www.mms.mtelia.dk", "193.209.134.131", "8080", "", ""}},
    // 28/0 "Alands": 244/14 "GSMAland mms"
    {28, 0, {"http://mms.amt.aland.fi", "mms", "194.110.177.70", "8080", "", ""}},
    // 28/1 "DNA": 244/03 "DNA MMS"
    {28, 1, {"http://mmsc.dnafinland.fi/", "mms", "10.1.1.2", "8080", "dna", "mms"}},
    // 28/2 "Sonera": 244/91 "Sonera MMS"
    {28, 2, {"http://mms.sonera.fi:8002", "wap.sonera.net", "195.156.25.33", "80", "", ""}},
    // 28/3 "Elisa": 244/05 "Elisa MMS"
    {28, 3, {"http://mms.elisa.fi", "mms", "213.161.41.57", "80", "", ""}},
    // 29/0 "Vodafone": 530/01 "Vodafone NZ MMS"
    //   gateway '172.030.038.003' written without leading zeros
    {29, 0, {"http://pxt.vodafone.net.nz/pxtsend", "live.vodafone.com", "172.30.38.3", "8080", "", ""}},
    // 30/0 "Teila N": no entry under this name in the dataset, no known preset
    // 30/1 "Telenor": 242/01 "Telenor"
    //   gateway 'mms-proxy.telenor.no' not a dotted IPv4 address: left empty
    {30, 1, {"http://mmsc/", "telenor.smart", "", "8080", "", ""}},
    // 30/2 "Onecall": no entry under this name in the dataset, no known preset
    // 30/3 "Tele2": 242/04 "Tele2 MMS"
    {30, 3, {"http://mmsc.tele2.no", "internet.tele2.no", "193.12.40.14", "8080", "", ""}},
    // 30/4 "NetworkNorway": 242/05 "NwN MMS"
    {30, 4, {"http://mms.nwn.no", "mms", "188.149.250.10", "80", "", ""}},
    // 30/5 "Chess": no entry under this name in the dataset, no known preset
    // 31/0 "Cell C": 655/07 "Cell C MMS"
    //   gateway '196.031.116.250' written without leading zeros
    {31, 0, {"http://mms.cmobile.co.za", "mms", "196.31.116.250", "8080", "", ""}},
    // 31/1 "Virgin": 655/07 "Virgin Mobile SA Internet" apn "vmms"
    {31, 1, {"http://mms.virginmobile.co.za", "vmms", "196.31.116.242", "8080", "", ""}},
    // 31/2 "MTN": 655/10 "MTN MMS" has no mmsc, so no MMS can be sent with it: no known preset
    // 31/3 "Vodacom": 655/01 "Vodacom ZA MMS"
    {31, 3, {"http://mmsc.vodacom4me.co.za/", "mms.vodacom.net", "196.6.128.13", "8080", "", ""}},
    // 32/0 "MobilNil": 602/01 "mobinilmms"
    {32, 0, {"http://10.7.13.24:8002/", "mobinilmms", "62.241.155.45", "8080", "", ""}},
    // 32/1 "Vodafone": 602/02 "Vodafone EG MMS"
    //   gateway '163.121.178.002' written without leading zeros
    {32, 1, {"http://mms.vodafone.com.eg/servlets/mms", "mms.vodafone.com.eg", "163.121.178.2", "8080", "mms", "mms"}},
    // 33/0 "KiyvStar": 255/03 "Kyivstar MMS"
    {33, 0, {"http://mms.kyivstar.net", "mms.kyivstar.net", "10.10.10.10", "8080", "", ""}},
    // 33/1 "MTS": no entry under this name in the dataset, no known preset
    // 33/2 "LIFE": 255/06 "lifecell MMS"
    {33, 2, {"http://mms.life", "mms", "10.10.10.10", "8080", "", ""}},
    // 33/3 "Beeline UA": 255/02 "Beeline UA MMS"
    {33, 3, {"http://mms.kyivstar.net/", "mms.kyivstar.net", "10.10.10.10", "8080", "", ""}},
    // 33/4 "UMC Ukraine": no entry under this name in the dataset, no known preset
    // 34/0 "Omnitel": 246/01 "Omnitel MMS"
    {34, 0, {"http://mms.omnitel.net:8002/", "gprs.mms.lt", "194.176.32.149", "8080", "mms", "mms"}},
    // 34/1 "Omnitel Ezio": no entry under this name in the dataset, no known preset
    // 34/2 "Tele2 Pildyk": no entry under this name in the dataset, no known preset
    // 34/3 "Bite": 246/02 "Bite MMS"
    {34, 3, {"http://mmsc", "mms", "192.168.150.2", "8080", "mms@mms", "mms"}},
    // 35/0 "Idea": 404/04 "IDEA MMS"
    {35, 0, {"http://10.4.42.21:8002", "mmsc", "10.4.42.15", "8080", "", ""}},
    // 35/1 "CellOne": no entry under this name in the dataset, no known preset
    // 35/2 "BPL": 404/21 "BPL MMS"
    {35, 2, {"http://mms.bplmobile.com:8080", "mizone", "10.0.0.10", "8080", "Mobile phone number", "bplmmsc"}},
    // 35/3 "Airtel": 404/10 "Airtel MMS"
    {35, 3, {"http://100.1.201.171:10021/mmsc", "airtelmms.com", "100.1.201.172", "8799", "", ""}},
    // 35/4 "VodaFone": 404/20 "Vodafone IN MMS"
    {35, 4, {"http://mms1.live.vodafone.in/mms/", "portalnmms", "10.10.1.100", "9401", "", ""}},
    // 36/0 "Okarte": no entry under this name in the dataset, no known preset
    // 36/1 "Zelta zivtina": no entry under this name in the dataset, no known preset
    // 36/2 "BITE Latvia": 247/05 "Bite MMS"
    {36, 2, {"http://mmsc/servlets/mms", "mms", "192.168.150.2", "8080", "mms@mms", ""}},
    // 37/0 "MTC": no entry under this name in the dataset, no known preset
    // 38/0 "EMT": 248/01 "EMT MMS"
    {38, 0, {"http://mms.emt.ee/servlets/mms", "mms.emt.ee", "", "", "", ""}},
    // 38/1 "ELISA": 248/02 "Elisa EE MMS"
    {38, 1, {"http://194.204.2.10", "mms", "194.204.2.6", "8080", "", ""}},
    // 38/2 "TELE2": 248/03 "Tele2 EE MMS"
    {38, 2, {"http://mms.emt.ee/servlets/mms", "mms.emt.ee", "217.71.32.82", "8080", "", ""}},
    // 39/0 "Proximus": 206/01 "Proximus MMS"
    {39, 0, {"http://mmsc.proximus.be/mms", "event.proximus.be", "10.55.14.75", "8080", "mms", "mms"}},
    // 39/1 "Mobistar": 206/10 "Mobistar MMS"
    {39, 1, {"http://mmsc.mobistar.be", "mms.be", "212.65.63.143", "8080", "mobistar", "mobistar"}},
    // 39/2 "Base": 206/20 "BASE MMS Belgium"
    {39, 2, {"http://mmsc.base.be", "mms.base.be", "217.72.235.1", "8080", "base", "base"}},
    // 40/0 "Cyta": 280/01 "CYTA"
    {40, 0, {"http://mmsc.cyta.com.cy", "cytamobile", "212.31.96.161", "8080", "", ""}},
    // 41/0 "Digicel": no entry under this name in the dataset, no known preset
    // 42/0 "Golan Telecom": 425/08 "Golan Telecom MMS"
    {42, 0, {"http://mmsc.golantelecom.co.il", "mms.golantelecom.net.il", "10.224.228.81", "80", "", ""}},
};

// SMTP rows take apn, user, password of an entry whose type includes "default".
constexpr SmtpPresetRow kSmtpPresetRows[] = {
    // 0/0 "China Mobile": 460/00 "中国移动 (China Mobile) NET"
    {0, 0, {"cmnet", "", ""}},
    // 0/1 "China Unicom": 460/01 "沃宽带用户连接互联网"
    {0, 1, {"3gnet", "", ""}},
    // 1/0 "T-Mobile": 310/260 "T-Mobile US"
    {1, 0, {"fast.t-mobile.com", "", ""}},
    // 1/1 "AT&T": 310/410 "ATT Phone"
    {1, 1, {"phone", "", ""}},
    // 2/0 "Vodafone": 262/02 "Vodafone DE"
    {2, 0, {"web.vodafone.de", "", ""}},
    // 2/1 "T-Mobile": 262/01 "Telekom Internet"
    {2, 1, {"internet.telekom", "telekom", "telekom"}},
    // 2/2 "E-Plus": no entry under this name in the dataset, no known preset
    // 2/3 "O2": 262/07 "O2 DE Internet"
    {2, 3, {"internet", "", ""}},
    // 3/0 "Vodafone": 234/15 "Vodafone Internet(Post)"
    {3, 0, {"internet", "web", "web"}},
    // 3/1 "O2": 234/10 "O2 UK"
    {3, 1, {"mobile.o2.co.uk", "o2web", "password"}},
    // 3/2 "T-Mobile": no entry under this name in the dataset, no known preset
    // 3/3 "Orange": 234/33 "Orange internet"
    {3, 3, {"orangeinternet", "", ""}},
    // 3/4 "3": 234/20 "3 Internet"
    {3, 4, {"three.co.uk", "", ""}},
    // 3/5 "Virgin": 234/30 "Virgin Internet"
    {3, 5, {"goto.virginmobile.uk", "user", ""}},
    // 3/6 "Tesco Mobile": 234/10 "Tesco Mobile"
    {3, 6, {"prepay.tesco-mobile.com", "tescowap", "password"}},
    // 3/7 "ASDA Mobile": 234/30 "Asda Mobile"
    {3, 7, {"everywhere", "eesecure", "secure"}},
    // 4/0 "Fido": 302/370 "Fido Internet"
    {4, 0, {"ltemobile.apn", "", ""}},
    // 4/1 "Rogers": 302/720 "Rogers Internet"
    {4, 1, {"ltemobile.apn", "", ""}},
    // 5/0 "Telenor": 240/08 "Telenor Mobilsurf"
    {5, 0, {"services.telenor.se", "", ""}},
    // 5/1 "Telia": 240/01 "Telia Internet"
    {5, 1, {"online.telia.se", "", ""}},
    // 5/2 "Tele2": 240/07 "Tele2 Internet"
    {5, 2, {"4g.tele2.se", "", ""}},
    // 6/0 "Mobitel": 293/41 "Mobitel Internet"
    {6, 0, {"internet", "mobitel", "internet"}},
    // 6/1 "Simobil": 293/40 "Si.mobil Internet"
    {6, 1, {"internet.simobil.si", "simobil", "internet"}},
    // 6/2 "Tusmobil": 293/70 "Tusmobil Internet"
    {6, 2, {"internet.tusmobil.si", "tusmobil", "internet"}},
    // 6/3 "izimobil": no entry under this name in the dataset, no known preset
    // 6/4 "Bob": no entry under this name in the dataset, no known preset
    // 6/5 "Telemach": no entry under this name in the dataset, no known preset
    // 7/0 "Optimus": no entry under this name in the dataset, no known preset
    // 7/1 "Vodafone": 268/01 "Vodafone PT Internet"
    {7, 1, {"net2.vodafone.pt", "", ""}},
    // 8/0 "Avea": 286/03 "AVEA"
    {8, 0, {"internet", "wap", "wap"}},
    // 8/1 "Turkcell": 286/01 "Turkcell Internet"
    {8, 1, {"Internet", "", ""}},
    // 9/0 "Orange": no entry under this name in the dataset, no known preset
    // 9/1 "Sunrise": 228/02 "Sunrise Internet"
    {9, 1, {"internet", "", ""}},
    // 9/2 "Swisscom": 228/01 "Swisscom"
    {9, 2, {"gprs.swisscom.ch", "", ""}},
    // 10/0 "Amena": no entry under this name in the dataset, no known preset
    // 10/1 "Vodafone": 214/01 "Vodafone ES"
    {10, 1, {"airtelwap.es", "wap@wap", "wap125"}},
    // 10/2 "Telefonica": no entry under this name in the dataset, no known preset
    // 10/3 "Orange": 214/03 "Orange Internet Móvil"
    {10, 3, {"orangeworld", "orange", "orange"}},
    // 11/0 "T-Mobile": 231/02 "T-Mobile Internet"
    {11, 0, {"internet", "", ""}},
    // 11/1 "Orange": 231/01 "Orange Internet"
    {11, 1, {"internet", "", ""}},
    // 11/2 "O2": 231/06 "O2 SK"
    {11, 2, {"o2internet", "", ""}},
    // 12/0 "MTS": 250/01 "MTS RU"
    {12, 0, {"internet.mts.ru", "mts", "mts"}},
    // 12/1 "Beeline": 250/99 "BeeLine RU"
    {12, 1, {"internet.beeline.ru", "beeline", "beeline"}},
    // 13/0 "Orange": 226/10 "Orange Internet"
    {13, 0, {"net", "", ""}},
    // 14/0 "ERA": 260/02 "Era Internet"
    {14, 0, {"erainternet", "erainternet", "erainternet"}},
    // 14/1 "Orange": 260/03 "Internet Orange"
    {14, 1, {"internet", "internet", "internet"}},
    // 15/0 "T-Mobile": 204/16 "T-Mobile Internet"
    {15, 0, {"internet", "", ""}},
    // 15/1 "Vodafone": 204/04 "Vodafone Live"
    {15, 1, {"live.vodafone.com", "", ""}},
    // 16/0 "TIM": 222/01 "TIM IT"
    {16, 0, {"ibox.tim.it", "", ""}},
    // 16/1 "Vodafone": 222/10 "Vodafone IT"
    {16, 1, {"mobile.vodafone.it", "", ""}},
    // 17/0 "Meteor": 272/03 "Meteor Internet"
    {17, 0, {"data.mymeteor.ie", "", ""}},
    // 17/1 "Vodafone": 272/01 "Vodafone Internet"
    {17, 1, {"isp.vodafone.ie", "", ""}},
    // 18/0 "Pannon (contract)": 216/01 "Pannon"
    {18, 0, {"net", "", ""}},
    // 18/1 "Vodafone": 216/70 "Vodafone HU"
    {18, 1, {"internet.vodafone.net", "", ""}},
    // 18/2 "T-Mobile": 216/30 "T-Mobile HU"
    {18, 2, {"wnw", "", ""}},
    // 19/0 "T-Cosmote": 202/01 "Cosmote Internet"
    {19, 0, {"internet", "", ""}},
    // 19/1 "Vodafone": 202/05 "Vf Internet"
    {19, 1, {"internet.vodafone.gr", "", ""}},
    // 20/0 "Bouygues": 208/20 "Bouygues Telecom"
    {20, 0, {"mmsbouygtel.com", "", ""}},
    // 20/1 "Orange": 208/01 "Orange Internet"
    {20, 1, {"orange.fr", "orange", "orange"}},
    // 21/0 "Optus": 505/02 "Optus Internet"
    {21, 0, {"yesinternet", "*", "*"}},
    // 21/1 "Telstra": 505/01 "Telstra Internet"
    {21, 1, {"telstra.wap", "", ""}},
    // 21/2 "Vodafone": 505/03 "Vodafone AU"
    {21, 2, {"live.vodafone.com", "*", "*"}},
    // 21/3 "Three": 505/06 "3 AU"
    {21, 3, {"3services", "", ""}},
    // 21/4 "Virgin": 505/02 "Virgin AU"
    {21, 4, {"virgininternet", "*", "*"}},
    // 22/0 "A1": 232/01 "A1 Internet"
    {22, 0, {"a1.net", "ppp@a1plus.at", "ppp"}},
    // 22/1 "T-Mobile": 232/03 "T-Mobile A Internet"
    {22, 1, {"internet.t-mobile.at", "t-mobile", "tm"}},
    // 23/0 "Brazil Telecom": no entry under this name in the dataset, no known preset
    // 23/1 "Claro": no entry under this name in the dataset, no known preset
    // 24/0 "Globul": 284/05 "GLOBUL Internet"
    {24, 0, {"globul", "globul", ""}},
    // 24/1 "Mtel": 284/01 "M-Tel Internet"
    {24, 1, {"inet-gprs.mtel.bg", "", ""}},
    // 24/2 "Vivacom": 284/03 "VIVACOM Internet"
    {24, 2, {"internet.vivacom.bg", "VIVACOM", "VIVACOM"}},
    // 25/0 "VIPNet": 219/10 "VIPnet"
    {25, 0, {"gprs0.vipnet.hr", "", ""}},
    // 26/0 "Eurotel": no entry under this name in the dataset, no known preset
    // 26/1 "O2": 230/02 "O2 CZ"
    {26, 1, {"internet", "", ""}},
    // 26/2 "T-Mobile": 230/01 "T-Mobile CZ"
    {26, 2, {"internet.t-mobile.cz", "wap", "wap"}},
    // 26/3 "Vodafone": 230/03 "Vodafone CZ"
    {26, 3, {"internet", "", ""}},
    // 27/0 "TDC": 238/01 "TDC Internet"
    {27, 0, {"internet", "", ""}},
    // 27/1 "Telia": 238/20 "Telia DK"
    {27, 1, {"www.internet.mtelia.dk", "", ""}},
    // 28/0 "Radiolinja": no entry under this name in the dataset, no known preset
    // 28/1 "DNA": 244/03 "DNA Internet"
    {28, 1, {"internet", "", ""}},
    // 28/2 "Sonera": 244/91 "Sonera Internet"
    {28, 2, {"internet", "", ""}},
    // 28/3 "Elisa": 244/05 "Elisa Internet"
    {28, 3, {"internet", "", ""}},
    // 29/0 "Vodafone": 530/01 "Vodafone NZ"
    {29, 0, {"www.vodafone.net.nz", "", ""}},
    // 30/0 "Teila N": no entry under this name in the dataset, no known preset
    // 30/1 "Telenor": 242/01 "Telenor"
    {30, 1, {"telenor.smart", "", ""}},
    // 30/2 "Tele2": 242/04 "Tele2 Internet"
    {30, 2, {"internet.tele2.no", "", ""}},
    // 30/3 "NetworkNorway": 242/05 "NwN Internet"
    {30, 3, {"internet", "", ""}},
    // 31/0 "Cell C": no entry under this name in the dataset, no known preset
    // 31/1 "Vodacom": 655/01 "Vodacom ZA"
    {31, 1, {"internet", "", ""}},
    // 31/2 "MTN": 655/10 "MTN"
    {31, 2, {"myMTN", "mtnwap", "mtnwap"}},
    // 32/0 "MobilNil": 602/01 "Mobinil"
    {32, 0, {"mobinilweb", "", ""}},
    // 32/1 "Vodafone": 602/02 "Vodafone EG"
    {32, 1, {"internet.vodafone.net", "internet", "internet"}},
    // 33/0 "KiyvStar": 255/03 "Kyivstar"
    {33, 0, {"www.kyivstar.net", "", ""}},
    // 33/1 "MTS": no entry under this name in the dataset, no known preset
    // 33/2 "LIFE": 255/06 "lifecell"
    {33, 2, {"internet", "", ""}},
    // 33/3 "Beeline UA": 255/02 "Beeline UA"
    {33, 3, {"www.ab.kyivstar.net", "", ""}},
    // 34/0 "Omnitel": 246/01 "Omnitel Internet"
    {34, 0, {"omnitel", "omni", "omni"}},
    // 34/1 "Bite": 246/02 "Bite LT Internet"
    {34, 1, {"banga", "", ""}},
    // 35/0 "Idea": 404/04 "IDEA Internet"
    {35, 0, {"internet", "", ""}},
    // 35/1 "BPL": 404/21 "BPL"
    {35, 1, {"www", "MSISDN", "bplmmsc"}},
    // 35/2 "Airtel": 404/10 "Airtel GPRS"
    {35, 2, {"airtelgprs.com", "", ""}},
    // 35/3 "VodaFone": 404/20 "Vodafone IN"
    {35, 3, {"www", "", ""}},
    // 36/0 "LMT": 247/01 "LMT"
    {36, 0, {"internet.lmt.lv", "", ""}},
    // 37/0 "MTC": no entry under this name in the dataset, no known preset
    // 38/0 "EMT": 248/01 "EMT"
    {38, 0, {"internet.emt.ee", "", ""}},
    // 38/1 "ELISA": 248/02 "Elisa EE"
    {38, 1, {"internet", "", ""}},
    // 38/2 "TELE2": 248/03 "Tele2 EE"
    {38, 2, {"internet.tele2.ee", "wap", "wap"}},
    // 39/0 "Proximus": 206/01 "Proximus Internet"
    {39, 0, {"internet.proximus.be", "", ""}},
    // 39/1 "Mobistar": 206/10 "Mobistar"
    {39, 1, {"mworld.be", "mobistar", "mobistar"}},
    // 39/2 "Base": 206/20 "BASE Belgium"
    {39, 2, {"gprs.base.be", "base", "base"}},
    // 40/0 "Cyta": 280/01 "CYTA"
    {40, 0, {"cytamobile", "", ""}},
};
// clang-format on

template <typename Row>
const Row* findRow(std::span<const Row> rows, int country, int op) {
    const auto it = std::find_if(rows.begin(), rows.end(), [&](const Row& r) {
        return r.country == country && r.op == op;
    });
    return it == rows.end() ? nullptr : &*it;
}

}  // namespace

int countryCount(PresetKind kind) {
    return kind == PresetKind::Mms ? kCountryCount : kSmtpCountryCount;
}

const char* countryName(int country, int languageIndex) {
    if (country < 0 || country >= kCountryCount) return "";
    const CountryRow& row = kCountries[static_cast<std::size_t>(country)];
    switch (lang::displayLanguage(languageIndex)) {
        case lang::kChinese: return country == 0 ? kChinaChinese : row.name;
        case lang::kPolish: return row.polish;
        case lang::kTurkish: return row.turkish;
        default: return row.name;
    }
}

std::vector<std::string> countryEntries(PresetKind kind, int languageIndex) {
    std::vector<std::string> entries;
    for (int c = 0; c < countryCount(kind); ++c)
        entries.emplace_back(lang::shownText(countryName(c, languageIndex)));
    return entries;
}

namespace {

const OperatorSlots* slotsOf(PresetKind kind, int country) {
    if (country < 0 || country >= countryCount(kind)) return nullptr;
    const CountryRow& row = kCountries[static_cast<std::size_t>(country)];
    return kind == PresetKind::Mms ? &row.mmsOperators : &row.smtpOperators;
}

}  // namespace

int operatorCount(PresetKind kind, int country) {
    const OperatorSlots* slots = slotsOf(kind, country);
    if (slots == nullptr) return 0;
    return static_cast<int>(std::count_if(slots->begin(), slots->end(),
                                          [](const char* n) { return n != nullptr; }));
}

std::vector<std::string> operatorEntries(PresetKind kind, int country, int languageIndex) {
    std::vector<std::string> entries;
    const int count = operatorCount(kind, country);
    for (int i = 0; i < count; ++i) {
        const bool chinese = country == 0 && lang::displayLanguage(languageIndex) == lang::kChinese &&
                             i < static_cast<int>(kChinaOperatorsChinese.size());
        entries.emplace_back(chinese ? kChinaOperatorsChinese[static_cast<std::size_t>(i)]
                                     : (*slotsOf(kind, country))[static_cast<std::size_t>(i)]);
    }
    return entries;
}

const MmsPreset* findMmsPreset(int country, int op) {
    const MmsPresetRow* row = findRow(mmsPresetRows(), country, op);
    return row ? &row->preset : nullptr;
}

const SmtpPreset* findSmtpPreset(int country, int op) {
    const SmtpPresetRow* row = findRow(smtpPresetRows(), country, op);
    return row ? &row->preset : nullptr;
}

std::span<const MmsPresetRow> mmsPresetRows() { return kMmsPresetRows; }
std::span<const SmtpPresetRow> smtpPresetRows() { return kSmtpPresetRows; }

}  // namespace qm::network
