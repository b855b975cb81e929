// The check digits of agencies and accounts by each bank's published rule,
// and the ISPB: accounts taken from public examples of the rules (and the
// demo's, worked by hand in db/demo/08-pagamento.sql), right and wrong.
#include <gtest/gtest.h>

#include <string>

#include "wagebase/salarypayment/DigitoBancario.h"

namespace {

TEST(DigitoBancario, ContaPelaRegraDeCadaBanco) {
  struct Caso {
    int banco, agencia;
    const char* conta;
    const char* digito;
    const char* motivo;  // "" when the digit fits
  } casos[] = {
      // Banco do Brasil: 30416, 6x2 + 1x3 + 4x4 + 3x6 = 49, remainder 5, digit 6;
      // 40599, 89, remainder 1, "X"; 9828, 99, remainder 0, 0.
      {1, 2359, "30416", "6", ""},
      {1, 3022, "20566", "4", ""},
      {1, 3022, "40599", "X", ""},
      {1, 4652, "9828", "0", ""},
      {1, 1234, "00056789", "2", ""},
      {1, 1234, "10015", "4",
       "o dígito da conta \"4\" não confere: pela regra do banco 1, o da conta 10015 é 3"},
      {1, 1234, "10017", "0",
       "o dígito da conta \"0\" não confere: pela regra do banco 1, o da conta 10017 é X"},
      {1, 1234, "10015", "33",
       "o dígito da conta \"33\" não confere: pela regra do banco 1, o da conta 10015 é 3"},
      {1, 1234, "123456789", "1",
       "a conta 123456789 tem mais algarismos que as do banco 1 (8), e o dígito dela não pode ser conferido"},
      // Bradesco, 2 to 7 from the right: 506511, 90, remainder 2, digit 9;
      // 3748, 71, remainder 5, digit 6; 555, 45, remainder 1, "P" (or 0).
      {237, 427, "506511", "9", ""},
      {237, 427, "620688", "3", ""},
      {237, 427, "622005", "3", ""},
      {237, 427, "3748", "6", ""},
      {237, 3456, "40002", "5", ""},
      {237, 100, "555", "P", ""},
      {237, 100, "555", "0", ""},
      {237, 100, "555", "1",
       "o dígito da conta \"1\" não confere: pela regra do banco 237, o da conta 555 é P"},
      {237, 3456, "77001", "8",
       "o dígito da conta \"8\" não confere: pela regra do banco 237, o da conta 77001 é 9"},
      // Itaú, modulo 10 of agency and account: 0654 08711, 27, digit 3.
      {341, 654, "08711", "3", ""},
      {341, 4567, "88002", "8", ""},
      {341, 4567, "88002", "88",
       "o dígito da conta \"88\" não confere: pela regra do banco 341, o da conta 88002 é 8"},
      {341, 4568, "88002", "8",
       "o dígito da conta \"8\" não confere: pela regra do banco 341, o da conta 88002 é 7"},
      // Caixa, the operation of the account's type before the account: 0534
      // 001 00044028, 141 x 10 mod 11 = 2; 3706 001 00023025, 148, digit 6.
      // Other types, and accounts of more than 8 digits, are not checked.
      {104, 534, "44028", "2", ""},
      {104, 3706, "00023025", "6", ""},
      {104, 610, "20021", "7", ""},
      {104, 610, "20021", "8",
       "o dígito da conta \"8\" não confere: pela regra do banco 104, o da conta 20021 (operação 001) é 7"},
      {104, 610, "598753199", "0", ""},
      // Santander, 0189 00 01017417 by 9 7 3 1 0 0 9 7 1 3 1 9 7 3: 51, digit 9.
      {33, 189, "01017417", "9", ""},
      {353, 3270, "1087446", "8", ""},
      {33, 3270, "1087446", "7",
       "o dígito da conta \"7\" não confere: pela regra do banco 33, o da conta 1087446 é 8"},
      // A bank whose rule is not known here: only a digit or a letter.
      {756, 3001, "98765", "4", ""},
      {756, 3001, "98765", "12", ""},
      {756, 3001, "98765", "-", "o dígito da conta \"-\" não é um algarismo nem uma letra"},
      {1, 1234, "10015", "?", "o dígito da conta \"?\" não é um algarismo nem uma letra"},
      // No number, or none that is digits: the caller's to refuse.
      {1, 1234, "0", "1", ""},
      {1, 1234, "12-3", "1", ""},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(std::to_string(c.banco) + " " + std::to_string(c.agencia) + "/" + c.conta + "-" + c.digito);
    EXPECT_EQ(MotivoDigitoConta(c.banco, c.agencia, c.conta, c.digito, 1), c.motivo);
  }
  // Caixa by the type's operation: 0610 013 00020021 (savings), 42 + 6 + 3 +
  // 6 + 12 + 6 + 2 = 77, x 10 = 770, mod 11 = 0; the company's (type 0) and
  // a transfer's (type 3) are not checked.
  EXPECT_EQ(
      MotivoDigitoConta(104, 610, "20021", "7", 2),
      "o dígito da conta \"7\" não confere: pela regra do banco 104, o da conta 20021 (operação 013) é 0");
  EXPECT_EQ(MotivoDigitoConta(104, 610, "30001", "9", 0), "");
  EXPECT_EQ(MotivoDigitoConta(104, 610, "20021", "9", 3), "");
}

TEST(DigitoBancario, AgenciaDoBancoDoBrasilEDoBradesco) {
  struct Caso {
    int banco, agencia;
    const char* digito;
    const char* motivo;
  } casos[] = {
      // 1234 by 5 4 3 2: 30, remainder 8, digit 3; 2345, 44, remainder 0, 11 as 0.
      {1, 1234, "3", ""},
      {1, 2345, "0", ""},
      {1, 1234, "9", "o dígito da agência \"9\" não confere: pela regra do banco 1, o da agência 1234 é 3"},
      // 0427: 36, remainder 3, digit 8; 3456, 58, digit 8.
      {237, 427, "8", ""},
      {237, 3456, "8", ""},
      {237, 3456, "7",
       "o dígito da agência \"7\" não confere: pela regra do banco 237, o da agência 3456 é 8"},
      {1, 12345, "1",
       "a agência 12345 tem mais algarismos que as do banco 1 (4), e o dígito dela não pode ser conferido"},
      // The other banks' agencies: not checked but for the characters.
      {341, 4567, "7", ""},
      {104, 610, "0", ""},
      {104, 610, "*", "o dígito da agência \"*\" não é um algarismo nem uma letra"},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(std::to_string(c.banco) + " " + std::to_string(c.agencia) + "-" + c.digito);
    EXPECT_EQ(MotivoDigitoAgencia(c.banco, c.agencia, c.digito), c.motivo);
  }
  EXPECT_TRUE(AgenciaComDigito(1));
  EXPECT_TRUE(AgenciaComDigito(237));
  EXPECT_FALSE(AgenciaComDigito(341));
}

TEST(DigitoBancario, IspbTemOitoAlgarismosEOZeradoESoDoBancoDoBrasil) {
  struct Caso {
    int banco;
    const char* ispb;
    const char* motivo;
  } casos[] = {
      {237, "60746948", ""},
      {237, " 60746948 ", ""},
      {1, "00000000", ""},
      {237, "00000000", "o código ISPB 00000000 cadastrado no banco 237 é o do Banco do Brasil"},
      {237, "0", "o código ISPB \"0\" do banco 237 não é um ISPB (8 algarismos)"},
      {1, "0", "o código ISPB \"0\" do banco 1 não é um ISPB (8 algarismos)"},
      {237, "123", "o código ISPB \"123\" do banco 237 não é um ISPB (8 algarismos)"},
      {237, "ABCDEFGH", "o código ISPB \"ABCDEFGH\" do banco 237 não é um ISPB (8 algarismos)"},
      {237, "607469481", "o código ISPB \"607469481\" do banco 237 não é um ISPB (8 algarismos)"},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(std::to_string(c.banco) + " " + c.ispb);
    EXPECT_EQ(MotivoIspb(c.banco, c.ispb), c.motivo);
  }
}

}  // namespace
