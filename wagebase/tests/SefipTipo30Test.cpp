// The SEFIP worker record (30) laid out field by field (no database).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/DateUtils.h"
#include "wagebase/fgts-sefip/nmoxOSefipTipo30.h"

namespace {

using pl::EncodeDate;

// A worker whose fields all hold distinct values.
TXRegistroTipo30 Trabalhador() {
  TXRegistroTipo30 r;
  r.TipoInscrEmpresa = 1;
  r.InscrEmpresa = "12345678000195";
  InscricaoTomadorTipo30(2, "98.765.432/0001-10", 1, r.TipoInscrTomador, r.InscrTomador);
  r.Inscricao = " 123.45678.90-1 ";
  r.DataAdm = EncodeDate(2019, 3, 4);
  r.Categoria = "1";
  r.Nome = "José da Silva-Neto";
  r.NumeroCTPS = "4321";
  r.SerieCTPS = "12-3";
  r.DataOpcaoFGTS = EncodeDate(2019, 3, 5);
  r.DataNasc = EncodeDate(1990, 12, 31);
  r.CBO = "411005";
  r.RemSem13Sal = 312345;
  r.Rem13Sal = 1001;
  r.Ocorrencia = "06";
  r.ValorDescSegurado = 34567;
  r.BaseCalcRevSocial = 222;
  r.BaseCalc13Compet = 333;
  r.BaseCalc13GPS = 444;
  return r;
}

std::string Campo(const std::string& linha, int de, int ate) {
  return linha.substr(static_cast<std::size_t>(de - 1), static_cast<std::size_t>(ate - de + 1));
}

std::string Recusa(const TXRegistroTipo30& r) {
  try {
    MontarLinhaTipo30(r, "Empresa 1, contrato 7");
  } catch (const std::exception& e) {
    return e.what();
  }
  return "";
}

TEST(SefipTipo30, CadaCampoEmSuasPosicoes) {
  const std::string l = MontarLinhaTipo30(Trabalhador(), "Empresa 1, contrato 7");
  ASSERT_EQ(l.size(), 360u);
  struct C {
    int de, ate;
    std::string esperado;
  };
  const std::vector<C> campos = {
      {1, 2, "30"},
      {3, 3, "1"},
      {4, 17, "12345678000195"},
      {18, 18, "1"},
      {19, 32, "98765432000110"},
      {33, 43, "12345678901"},
      {44, 51, "04032019"},
      {52, 53, "01"},
      {54, 123, std::string("Jose da SilvaNeto") + std::string(70 - 17, ' ')},
      {124, 134, std::string(11, ' ')},
      {135, 141, "0004321"},
      {142, 146, "00123"},
      {147, 154, "05032019"},
      {155, 162, "31121990"},
      {163, 167, "04110"},
      {168, 182, "000000000312345"},
      {183, 197, "000000000001001"},
      {198, 199, "  "},
      {200, 201, "06"},
      {202, 216, "000000000034567"},
      {217, 231, "000000000000222"},
      {232, 246, "000000000000333"},
      {247, 261, "000000000000444"},
      {262, 359, std::string(98, ' ')},
      {360, 360, "*"},
  };
  for (const auto& c : campos) EXPECT_EQ(Campo(l, c.de, c.ate), c.esperado) << "posições " << c.de << "-" << c.ate;
}

// Which dates and work-card fields each category carries.
TEST(SefipTipo30, CamposPorCategoria) {
  struct C {
    std::string categoria;
    bool admissao, ctps, opcao, nascimento;
  };
  const std::vector<C> casos = {
      {"01", true, true, true, true},   {"02", false, true, false, true}, {"05", true, false, true, true},
      {"11", true, false, false, false}, {"12", true, false, false, true}, {"13", false, false, false, false},
      {"26", true, true, false, true},  {"24", false, false, false, false},
  };
  for (const auto& c : casos) {
    auto r = Trabalhador();
    r.Categoria = c.categoria;
    const std::string l = MontarLinhaTipo30(r, "x");
    EXPECT_EQ(Campo(l, 52, 53), c.categoria);
    EXPECT_EQ(Campo(l, 44, 51), c.admissao ? "04032019" : std::string(8, ' ')) << c.categoria;
    EXPECT_EQ(Campo(l, 135, 146), c.ctps ? "000432100123" : std::string(12, ' ')) << c.categoria;
    EXPECT_EQ(Campo(l, 147, 154), c.opcao ? "05032019" : std::string(8, ' ')) << c.categoria;
    EXPECT_EQ(Campo(l, 155, 162), c.nascimento ? "31121990" : std::string(8, ' ')) << c.categoria;
  }
}

TEST(SefipTipo30, NumeroDaCTPS) {
  struct C {
    std::string numero, esperado;
  };
  const std::vector<C> casos = {
      {"12345678", "1234567"}, {"123456789", "1234567"}, {" 9999999 ", "9999999"}, {"12", "0000012"}, {"", "0000000"},
  };
  for (const auto& c : casos) EXPECT_EQ(ProcessarNumeroCTPS(c.numero, 7, "0"), c.esperado) << c.numero;
}

TEST(SefipTipo30, InscricaoDoTomador) {
  struct C {
    int tipo;
    std::string inscricao;
    int produtor;
    std::string campo4, campo5;
  };
  const std::vector<C> casos = {
      {2, "98.765.432/0001-10", 1, "1", "98765432000110"},
      // 12-digit registration (CEI): two leading blanks.
      {3, "12.345.67890/12", 1, "2", "  123456789012"},
      {2, "00.000.000/0000-00", 1, " ", std::string(14, ' ')},
      {2, "98.765.432/0001-10", 2, " ", std::string(14, ' ')},
  };
  for (const auto& c : casos) {
    std::string t, i;
    InscricaoTomadorTipo30(c.tipo, c.inscricao, c.produtor, t, i);
    EXPECT_EQ(t, c.campo4) << c.inscricao;
    EXPECT_EQ(i, c.campo5) << c.inscricao;
    auto r = Trabalhador();
    r.TipoInscrTomador = t;
    r.InscrTomador = i;
    const std::string l = MontarLinhaTipo30(r, "x");
    EXPECT_EQ(Campo(l, 18, 32), c.campo4 + c.campo5);
  }
}

TEST(SefipTipo30, SemOcorrenciaEmBranco) {
  auto r = Trabalhador();
  r.Ocorrencia = "";
  EXPECT_EQ(Campo(MontarLinhaTipo30(r, "x"), 200, 201), "  ");
}

// The line never holds a sign nor grows: a negative or too wide value is
// refused naming the record, the field and the worker.
TEST(SefipTipo30, ValoresRecusados) {
  struct C {
    void (*mudar)(TXRegistroTipo30&);
    std::string trecho;
  };
  const std::vector<C> casos = {
      {[](TXRegistroTipo30& r) { r.BaseCalc13GPS = -5; }, "competência 13 (posições 247 a 261): \"-5\""},
      {[](TXRegistroTipo30& r) { r.RemSem13Sal = -1; }, "remuneração sem 13º salário"},
      {[](TXRegistroTipo30& r) { r.ValorDescSegurado = 1000000000000000; }, "valor descontado do segurado"},
      {[](TXRegistroTipo30& r) { r.Inscricao = "123456789012"; }, "PIS/PASEP/NIT"},
      {[](TXRegistroTipo30& r) { r.SerieCTPS = "123456"; }, "série da CTPS"},
      {[](TXRegistroTipo30& r) { r.DataAdm = 0; }, "data de admissão"},
  };
  for (const auto& c : casos) {
    auto r = Trabalhador();
    c.mudar(r);
    const std::string m = Recusa(r);
    EXPECT_NE(m.find("Registro 30"), std::string::npos) << m;
    EXPECT_NE(m.find(c.trecho), std::string::npos) << m;
    EXPECT_NE(m.find("Empresa 1, contrato 7"), std::string::npos) << m;
  }
}

}  // namespace
