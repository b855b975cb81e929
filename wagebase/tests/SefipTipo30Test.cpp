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
      {54, 123, std::string("JOSE DA SILVANETO") + std::string(70 - 17, ' ')},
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

namespace {

// Successive rows of one PIS, category, admission date and taker: the walk
// keeps FDataAdm for them, and each record moves one day further.
TEST(SefipTipo30, AdmissaoDeLinhasSucessivas) {
  const pl::TDateTime adm = EncodeDate(2019, 3, 4), opcao = EncodeDate(2019, 3, 5);
  pl::TDateTime fAdm = adm, fOpcao = opcao;
  std::string anterior;
  const std::vector<int> esperado = {0, 1, 2};
  for (int dias : esperado) {
    pl::TDateTime a = adm, o = opcao;
    DatasAdmissaoTipo30("11234567800019512345678901", fAdm, fOpcao, anterior, a, o);
    EXPECT_EQ(a, adm + dias);
    EXPECT_EQ(o, opcao + dias);
  }
  // Another worker (another prefix) starts over from its own dates.
  pl::TDateTime a = adm, o = opcao;
  fAdm = adm;
  fOpcao = opcao;
  DatasAdmissaoTipo30("11234567800019512345678902", fAdm, fOpcao, anterior, a, o);
  EXPECT_EQ(a, adm);
  EXPECT_EQ(o, opcao);
}

TEST(SefipTipo30, Ocorrencia) {
  using D = TnOcorrenciaTipo30;
  struct C {
    std::string categoria, agente;
    int indicador;
    bool varios, jaExposto;
    std::int64_t rem;
    std::string ocorrencia;
    D::TDesconto desconto;
    bool semAdicionais;
  };
  const std::vector<C> casos = {
      {"01", "15", 1, true, false, 500, "06", D::dsINSS, false},
      {"01", "15", 0, false, false, 500, "02", D::dsNenhum, false},
      {"01", "00", 0, false, true, 500, "01", D::dsNenhum, false},
      {"01", "00", 0, false, false, 500, "", D::dsNenhum, false},
      {"01", "00", 1, true, false, 500, "05", D::dsINSS, false},
      {"01", "25", 1, true, false, 500, "08", D::dsINSS, false},
      {"01", "30", 1, true, false, 500, "", D::dsNenhum, false},
      {"06", "20", 0, true, false, 500, "", D::dsNenhum, false},
      {"05", "20", 1, false, false, 500, "05", D::dsINSS, false},
      {"13", "20", 0, false, false, 500, "03", D::dsNenhum, false},
      {"13", "20", 1, false, false, 1, "03", D::dsNenhum, false},
      {"13", "20", 1, false, false, 2, "07", D::dsContribTerc, false},
      // Several links without harmful-agent information.
      {"01", "", 1, true, false, 2, "05", D::dsContribTerc, true},
      {"02", "", 1, true, false, 2, "", D::dsNenhum, false},
      {"01", "", 1, true, false, 1, "", D::dsNenhum, false},
  };
  for (const auto& c : casos) {
    const auto o = OcorrenciaTipo30(c.categoria, c.agente, c.indicador, c.varios, c.jaExposto, c.rem);
    const std::string nome = c.categoria + "/" + c.agente + "/" + std::to_string(c.indicador);
    EXPECT_EQ(o.Ocorrencia, c.ocorrencia) << nome;
    EXPECT_EQ(o.Desconto, c.desconto) << nome;
    EXPECT_EQ(o.SemAdicionais, c.semAdicionais) << nome;
  }
}

TEST(SefipTipo30, AjustesFinais) {
  struct C {
    int codigo, categESocial;
    bool dem;
    std::int64_t f17, f20, f21, f22;
  };
  // Starting from fields 17 = 100, 20 = 200, 21 = 300, 22 = 400; INSS 12.34 and 13th INSS 5.67.
  const std::vector<C> casos = {
      {115, 101, false, 100, 200, 300, 400},
      {650, 101, false, 100, 1801, 300, 400},
      {660, 101, false, 100, 0, 0, 0},
      {115, 107, false, 100, 200, 300, 100},
      {115, 108, true, 400, 200, 300, 400},
  };
  for (const auto& c : casos) {
    auto r = Trabalhador();
    r.Rem13Sal = 100;
    r.ValorDescSegurado = 200;
    r.BaseCalcRevSocial = 300;
    r.BaseCalc13Compet = 400;
    AjustarFinaisTipo30(r, c.codigo, c.categESocial, c.dem, 12.34, 5.67);
    EXPECT_EQ(r.Rem13Sal, c.f17) << c.codigo << "/" << c.categESocial;
    EXPECT_EQ(r.ValorDescSegurado, c.f20) << c.codigo << "/" << c.categESocial;
    EXPECT_EQ(r.BaseCalcRevSocial, c.f21) << c.codigo << "/" << c.categESocial;
    EXPECT_EQ(r.BaseCalc13Compet, c.f22) << c.codigo << "/" << c.categESocial;
  }
  EXPECT_EQ(CentavosTipo30(0.005), 1);
  EXPECT_EQ(CentavosTipo30(1234.565), 123457);
}

}  // namespace
