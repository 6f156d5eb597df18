// A large file is read by two threads, the second from the middle on. Whatever byte the second
// starts at, the model must be the one read by a single thread: these tests let it start at
// every byte of small files, the parts it can stand in for and those it must not.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/cp1252.h"
#include "exchange/landxml.h"

namespace kubato {
namespace {

const std::string kHead = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                          "<LandXML version=\"1.2\">\n"
                          "<Units><Metric linearUnit=\"meter\"/></Units>\n<Surfaces>\n";
const std::string kTail = "</Surfaces>\n</LandXML>\n";

std::string tin(const std::string &name, const std::string &points, const std::string &faces)
{
    return "<Surface name=\"" + name + "\">\n<Definition surfType=\"TIN\">\n<Pnts>\n" + points +
           "</Pnts>\n<Faces>\n" + faces + "</Faces>\n</Definition>\n</Surface>\n";
}

// Points 1..count on a grid, one a line.
std::string grid(int count)
{
    std::string points;
    for (int k = 1; k <= count; ++k) {
        points += "<P id=\"" + std::to_string(k) + "\">" + std::to_string(k % 4) + " " +
                  std::to_string(k / 4) + ".5 1" + std::to_string(k) + "</P>\n";
    }
    return points;
}

// Reads the file with the second thread starting at every byte and compares each model with
// the one a single thread reads; returns how many bytes the second thread stood in for.
std::size_t expectSameFromEveryByte(const std::string &xml)
{
    const LandXmlModel alone = readLandXml(xml, std::string::npos);
    EXPECT_EQ(alone.bytesReadAhead, 0u);
    std::size_t ahead = 0;
    for (std::size_t from = 0; from < xml.size(); ++from) {
        const LandXmlModel split = readLandXml(xml, from);
        if (!split.sameAs(alone)) {
            ADD_FAILURE() << "second thread from byte " << from << ": \""
                          << cp1252ToUtf8(split.error) << "\" instead of \""
                          << cp1252ToUtf8(alone.error) << "\"";
            break;
        }
        ahead += split.bytesReadAhead;
    }
    return ahead;
}

TEST(LandXmlSplit, EveryStartGivesTheModelOfOneThread)
{
    const std::string faces = "<F>1 2 3</F>\n<F>2 3 4</F>\n<F i=\"1\">3 4 5</F>\n<F>-3 4 5</F>\n"
                              "<F>4 5 6</F>\n<F>5 6 7</F>\n<F>6 7 8</F>\n";
    struct Case {
        const char *name;
        std::string xml;
        bool standsIn; // the second thread can stand in for some of it
    };
    const Case cases[] = {
        {"two surfaces", kHead + tin("A", grid(8), faces) + tin("B", grid(8), faces) + kTail, true},
        {"comments, CDATA, references and CR LF",
         kHead +
             tin("A",
                 "<P id=\"1\">0 0 1</P><!-- <P id=\"9\">9 9 9</P> -->\r\n<P id=\"2\">0 1 "
                 "<!-- c -->2</P>\r\n<P id=\"3\"><![CDATA[1 0 3]]></P>\r\n<P "
                 "id=\"4\">1&#32;1 4</P>\r<P id=\"5\">2 2 5</P>\n<P id='6'>3 2 6</P>\n"
                 "<P id=\"7\">3 3 7</P>\n<P id=\"8\">4 3 8</P>\n",
                 "<F>1 2 3</F><?pi <F>7 8 9</F> ?>\n<F><![CDATA[2 3 4]]></F>\n<F>3 &#52; 5</F>\n"
                 "<F i=\"1\"/>\n<F>4 5 6</F>\n<F> 5 6 7 </F>\n<F>6 7 8</F>\n") +
             kTail,
         true},
        {"faces before their points",
         kHead + "<Surface name=\"A\"><Definition surfType=\"TIN\">\n<Faces>\n" + faces +
             "</Faces>\n<Pnts>\n" + grid(8) + "</Pnts>\n</Definition></Surface>\n" + kTail,
         true},
        {"a surface that is not a TIN",
         kHead + "<Surface name=\"G\"><Definition surfType=\"grid\"><Pnts>\n" + grid(8) +
             "</Pnts></Definition></Surface>\n" + tin("A", grid(8), faces) + kTail,
         true},
        // The thread stands in for the faces after the foreign elements.
        {"nested and foreign elements",
         kHead +
             tin("A",
                 grid(4) + "<P id=\"5\">1 1 1<X/></P>\n<Q>1</Q>\n<P id=\"6\">2 2 2</P>\n" +
                     "<P id=\"7\">3 3 3</P>\n<P id=\"8\">4 4 4</P>\n",
                 "<F>1 2 3</F>\n<F>2 3 4<F>1 2 3</F></F>\n<Q/>\n" + faces) +
             kTail,
         true},
        {"declared attribute values",
         "<?xml version=\"1.0\"?>\n<!DOCTYPE LandXML [<!ATTLIST F i CDATA \"1\">]>\n" +
             kHead.substr(kHead.find('\n') + 1) + tin("A", grid(8), faces) + kTail,
         false},
        {"declared entities",
         kHead.substr(0, kHead.find('\n') + 1) + "<!DOCTYPE LandXML [<!ENTITY one \"1\">]>\n" +
             kHead.substr(kHead.find('\n') + 1) + tin("A", grid(8), "<F>&one; 2 3</F>\n" + faces) +
             kTail,
         false},
        // An id of two Latin-1 characters, which read as UTF-8 would be one.
        {"another character set",
         "<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?>\n" + kHead.substr(kHead.find('\n') + 1) +
             tin("A", grid(8) + "<P id=\"\xc3\xa4\">1 1 1</P>\n", faces + "<F>1 2 \xc3\xa4</F>\n") +
             kTail,
         false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_EQ(readLandXml(c.xml, std::string::npos).error, "");
        const std::size_t ahead = expectSameFromEveryByte(c.xml);
        if (c.standsIn) {
            EXPECT_GT(ahead, 0u);
        } else {
            EXPECT_EQ(ahead, 0u);
        }
    }
}

// Findings in the part the second thread reads name the same line as those of one thread.
TEST(LandXmlSplit, FindingsAreTheSameWhereverTheSecondThreadStarts)
{
    const std::string points = grid(6);
    const std::string faces = "<F>1 2 3</F>\n<F>2 3 4</F>\n<F>3 4 5</F>\n<F>4 5 6</F>\n";
    const std::vector<std::string> files = {
        kHead + tin("A", points + "<P id=\"7\">1 x 1</P>\n", faces) + kTail,
        kHead + tin("A", points + "<P id=\"7\">1 1</P>\n<P id=\"8\">1 1 1</P>\n", faces) + kTail,
        kHead + tin("A", points + "<P>1 1 1</P>\n", faces) + kTail,
        kHead + tin("A", points + "<P id=\"3\">1 1 1</P>\n", faces) + kTail,
        kHead + tin("A", points, faces + "<F>1 2 9</F>\n<F>1 2 3</F>\n") + kTail,
        kHead + tin("A", points, faces + "<F>1 2 3 4</F>\n<F>1 2 3</F>\n") + kTail,
        kHead + tin("A", points, faces + "<F>1 2 3</P>\n") + kTail,
        kHead + tin("A", points, faces) + "</Surfaces>\n",
        kHead + tin("A", points, faces + "<F>1 2 3</F>\n<F>1 2 3</F>\n") + "<Surface>" + kTail,
    };
    for (const std::string &xml : files) {
        SCOPED_TRACE(xml);
        ASSERT_NE(readLandXml(xml, std::string::npos).error, "");
        expectSameFromEveryByte(xml);
    }
}

} // namespace
} // namespace kubato
