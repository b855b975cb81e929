// The state registration check of every state on the examples each state
// publishes (Sintegra's "roteiro de crítica"), their check digits worked by
// hand from the published rules; each example with a wrong check digit, a
// wrong size or a wrong fixed digit is refused.
#include <gtest/gtest.h>

#include <string>
#include <utility>

#include "platform/core/InscricaoEstadual.h"

namespace {

struct Caso {
  const char* Uf;
  const char* Valida;
  const char* Invalidas[3];
};

const Caso kCasos[] = {
    {"AC", "01.004.823/001-12", {"01.004.823/001-13", "01.004.823/001-02", "02.004.823/001-12"}},
    {"AL", "24000004-8", {"24000004-9", "25000004-8", "24100004-3"}},  // third digit 1 is no kind
    {"AP", "03.012.345-9", {"03.012.345-8", "04.012.345-9", "3012345-9"}},
    {"AM", "99.999.999-0", {"99.999.999-1", "9.999.999-0", "999.999.999-0"}},
    {"BA", "1234567-48", {"1234567-49", "1234567-38", "234567-48"}},  // module 10
    {"BA", "1623456-51", {"1623456-52", "1623456-41", "1623456-5"}},  // second digit 6: module 11
    {"CE", "06000001-5", {"06000001-6", "6000001-5", "060000001-5"}},
    {"DF", "07.300001.001-09", {"07.300001.001-08", "07.300001.001-19", "08.300001.001-09"}},
    {"ES", "99999999-0", {"99999999-1", "9999999-0", "099999999-0"}},
    {"GO", "10.987.654-7", {"10.987.654-8", "12.987.654-7", "10.987.65-7"}},
    {"MA", "12000038-5", {"12000038-6", "13000038-5", "1200038-5"}},
    {"MT", "0013000001-9", {"0013000001-8", "0013000002-9", "100130000019"}},
    {"MS", "28.311.594-7", {"28.311.594-8", "27.311.594-7", "28.311.59-7"}},
    {"MG", "062.307.904/0081", {"062.307.904/0082", "062.307.904/0071", "62.307.904/0081"}},
    {"PA", "15-999999-5", {"15-999999-6", "16-999999-5", "15-99999-5"}},
    {"PB", "06000001-5", {"06000001-4", "6000001-5", "0600001-5"}},
    {"PR", "123.45678-50", {"123.45678-51", "123.45678-40", "123.45678-5"}},
    {"PE", "0321418-40", {"0321418-41", "0321418-30", "321418-40"}},
    {"PE", "18.1.001.0000004-9", {"18.1.001.0000004-8", "18.1.001.0000005-9", "18.1.001.000004-9"}},
    {"PI", "01234567-9", {"01234567-8", "1234567-9", "012345670-9"}},
    {"RJ", "99.999.99-3", {"99.999.99-4", "99.999.999-3", "9.999.99-3"}},
    {"RN", "20.040.040-1", {"20.040.040-2", "21.040.040-1", "20.04.040-1"}},
    {"RN", "20.0.040.040-0", {"20.0.040.040-1", "20.0.040.041-0", "21.0.040.040-0"}},
    {"RS", "224/3658792", {"224/3658793", "224/365879", "224/36587920"}},
    {"RO", "0000000062521-3", {"0000000062521-4", "000000062521-3", "0000000062522-3"}},
    {"RO", "101.62521-3", {"101.62521-4", "101.62522-3", "101.6252-3"}},  // before 08/2000
    {"RR", "24006628-1", {"24006628-2", "25006628-1", "2400662-1"}},
    {"SC", "251.040.852", {"251.040.853", "251.040.85", "2510408520"}},
    {"SP", "110.042.490.114", {"110.042.490.115", "110.042.491.114", "10.042.490.114"}},
    {"SP", "P-01100424.3/002", {"P-01100424.4/002", "P-0110042.3/002", "01100424.3/002"}},  // rural producer
    {"SE", "27123456-3", {"27123456-4", "2712345-3", "271234560-3"}},
    {"TO", "29.01.022783-6", {"29.01.022783-7", "29.04.022783-6", "29.01.02278-6"}},
    {"TO", "29.022783-6", {"29.022783-7", "29.022784-6", "29.02278-6"}},  // the nine-digit form
};

TEST(InscricaoEstadual, CadaEstadoSuasRegras) {
  for (const Caso& c : kCasos) {
    EXPECT_TRUE(pl::ValidarInscricaoEstadual(c.Valida, c.Uf)) << c.Uf << " " << c.Valida;
    for (const char* i : c.Invalidas) EXPECT_FALSE(pl::ValidarInscricaoEstadual(i, c.Uf)) << c.Uf << " " << i;
  }
}

// Goiás: a remainder of 1 gives the digit 1 inside 10103105-10119997 and 0
// outside it (each of these numbers has remainder 1).
TEST(InscricaoEstadual, GoiasFaixaEspecialDoRestoUm) {
  const std::pair<const char*, bool> casos[] = {
      {"10.103.105-1", true}, {"10.103.105-0", false},  // the range's first number
      {"10.119.904-1", true}, {"10.119.904-0", false},  // near its last
      {"10.120.003-0", true}, {"10.120.003-1", false},  // just after it
      {"10.100.009-0", true}, {"10.100.009-1", false},  // just before it
      {"15.000.009-0", true}, {"15.000.009-1", false},  // another prefix
  };
  for (const auto& [numero, valida] : casos)
    EXPECT_EQ(pl::ValidarInscricaoEstadual(numero, "GO"), valida) << numero;
}

// Another state's number, an unknown state, letters and the exempt word are
// refused; the state's code is read in any case.
TEST(InscricaoEstadual, EstadoErradoEOutrosTextos) {
  EXPECT_FALSE(pl::ValidarInscricaoEstadual("110.042.490.114", "MG"));
  EXPECT_FALSE(pl::ValidarInscricaoEstadual("062.307.904/0081", "SP"));
  EXPECT_TRUE(pl::ValidarInscricaoEstadual("110.042.490.114", " sp"));
  EXPECT_FALSE(pl::ValidarInscricaoEstadual("110.042.490.114", "EX"));
  EXPECT_FALSE(pl::ValidarInscricaoEstadual("ISENTO", "SP"));
  EXPECT_FALSE(pl::ValidarInscricaoEstadual("", "SP"));
  EXPECT_FALSE(pl::ValidarInscricaoEstadual("P-01100424.3/002", "PR"));  // the producer's P is São Paulo's
  EXPECT_FALSE(pl::ValidarInscricaoEstadual("11004249011A4", "SP"));
}

}  // namespace
