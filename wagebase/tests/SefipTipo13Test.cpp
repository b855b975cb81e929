// The SEFIP registration-change (13) and address (14) records laid out field
// by field (no database).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/DateUtils.h"
#include "wagebase/fgts-sefip/nmoxOSefipTipo13.h"

namespace {

using pl::EncodeDate;

std::string Campo(const std::string& linha, int de, int ate) {
  return linha.substr(static_cast<std::size_t>(de - 1), static_cast<std::size_t>(ate - de + 1));
}

std::string B(int n) { return std::string(static_cast<std::size_t>(n), ' '); }

TXRegistroTipo13 Alteracao(int codigo) {
  TXRegistroTipo13 r;
  r.TipoInscrEmpresa = 1;
  r.InscrEmpresa = "12345678000195";
  r.PisFunc = "123.45678.90-1";
  r.DataAdm = EncodeDate(2019, 3, 4);
  r.Categoria = "1";
  r.CodigoFuncContr = 4711;
  r.NumeroCTPS = "54321";
  r.SerieCTPS = "0012";
  r.NomeFunc = "Maria Sousa";
  r.CodigoAlterSefip = codigo;
  r.ConteudoAnterior = "";
  r.DataNasc = EncodeDate(1990, 12, 31);
  r.CBO = "411005";
  return r;
}

struct C {
  int de, ate;
  std::string esperado;
};

void Conferir(const std::string& l, const std::vector<C>& campos, const std::string& caso) {
  ASSERT_EQ(l.size(), 360u) << caso;
  for (const auto& c : campos) EXPECT_EQ(Campo(l, c.de, c.ate), c.esperado) << caso << " " << c.de << "-" << c.ate;
}

TEST(SefipTipo13, CadaCampoEmSuasPosicoes) {
  auto r = Alteracao(404);
  r.ConteudoAnterior = "Maria Souza";
  Conferir(MontarLinhaTipo13(r, "Empresa 1, contrato 4711"),
           {{1, 2, "13"},
            {3, 3, "1"},
            {4, 17, "12345678000195"},
            {18, 53, std::string(36, '0')},
            {54, 64, "12345678901"},
            {65, 72, "04032019"},
            {73, 74, "01"},
            {75, 85, "00000004711"},
            {86, 92, "0054321"},
            {93, 97, "00012"},
            {98, 167, "MARIA SOUZA" + B(59)},
            {168, 192, B(25)},
            {193, 195, "404"},
            {196, 265, "MARIA SOUSA" + B(59)},
            {266, 359, B(94)},
            {360, 360, "*"}},
           "404");
}

// Old identification (fields 5, 6, 9, 10) and new content (field 15) by code.
TEST(SefipTipo13, ConteudoPorCodigo) {
  struct Caso {
    int codigo;
    std::string anterior;
    std::vector<C> campos;
  };
  const std::vector<Caso> casos = {
      {405, "987.65432.10-9", {{54, 64, "98765432109"}, {196, 265, "12345678901" + B(59)}}},
      {403, "1234567 0099", {{86, 92, "1234567"}, {93, 97, "00099"}, {196, 265, "005432100012" + B(58)}}},
      {408, "01022018", {{65, 72, "01022018"}, {196, 265, "04032019" + B(62)}}},
      {427, "", {{196, 265, "04110" + B(65)}}},
      {428, "", {{196, 265, "31121990" + B(62)}}},
  };
  for (const auto& c : casos) {
    auto r = Alteracao(c.codigo);
    r.ConteudoAnterior = c.anterior;
    Conferir(MontarLinhaTipo13(r, "x"), c.campos, std::to_string(c.codigo));
  }
}

TEST(SefipTipo13, CamposPorCategoria) {
  struct Caso {
    std::string categoria;
    std::vector<C> campos;
  };
  const std::vector<Caso> casos = {
      {"02", {{65, 72, B(8)}, {75, 85, "00000004711"}, {86, 97, "005432100012"}}},
      {"05", {{65, 72, "04032019"}, {75, 85, "00000004711"}, {86, 97, B(12)}}},
      {"06", {{65, 72, "04032019"}, {75, 85, B(11)}, {86, 97, "005432100012"}}},
  };
  for (const auto& c : casos) {
    auto r = Alteracao(427);
    r.Categoria = c.categoria;
    Conferir(MontarLinhaTipo13(r, "x"), c.campos, c.categoria);
  }
}

TEST(SefipTipo13, NumeroDaCTPSCortadoOuPreenchido) {
  struct Caso {
    std::string numero, esperado;
  };
  for (const auto& c : std::vector<Caso>{{"12345678", "1234567"}, {"123456789", "1234567"}, {"12", "0000012"}}) {
    auto r = Alteracao(427);
    r.NumeroCTPS = c.numero;
    EXPECT_EQ(Campo(MontarLinhaTipo13(r, "x"), 86, 92), c.esperado) << c.numero;
  }
}

TEST(SefipTipo13, ConteudoAnteriorLargoDemaisRecusado) {
  auto r = Alteracao(408);
  r.ConteudoAnterior = "01/02/2018";
  try {
    MontarLinhaTipo13(r, "Empresa 1, contrato 4711");
    FAIL() << "aceitou";
  } catch (const std::exception& e) {
    const std::string m = e.what();
    EXPECT_NE(m.find("Registro 13"), std::string::npos) << m;
    EXPECT_NE(m.find("data de admissão anterior"), std::string::npos) << m;
    EXPECT_NE(m.find("contrato 4711"), std::string::npos) << m;
  }
}

TXRegistroTipo14 Endereco() {
  TXRegistroTipo14 r;
  r.TipoInscrEmpresa = 1;
  r.InscrEmpresa = "12345678000195";
  r.PisFunc = "123.45678.90-1";
  r.DataAdm = EncodeDate(2019, 3, 4);
  r.Categoria = "01";
  r.NomeFunc = "Maria Sousa";
  r.NumeroCTPS = "54321";
  r.SerieCTPS = "12";
  r.LogradFunc = "Rua";
  r.EnderFunc = "das Flores";
  r.NumeroEnder = "10";
  r.ComplEnder = "ap 3";
  r.BairroFunc = "Centro";
  r.CepFunc = "01310-100";
  r.NomeMunic = "São Paulo";
  r.SiglaEstado = "SP";
  return r;
}

TEST(SefipTipo14, CadaCampoEmSuasPosicoes) {
  Conferir(MontarLinhaTipo14(Endereco(), "x"),
           {{1, 2, "14"},
            {3, 3, "1"},
            {4, 17, "12345678000195"},
            {18, 53, std::string(36, '0')},
            {54, 64, "12345678901"},
            {65, 72, "04032019"},
            {73, 74, "01"},
            {75, 144, "MARIA SOUSA" + B(59)},
            {145, 151, "0054321"},
            {152, 156, "00012"},
            {157, 206, "RUA DAS FLORES 10 AP 3" + B(28)},
            {207, 226, "CENTRO" + B(14)},
            {227, 234, "01310100"},
            {235, 254, "SAO PAULO" + B(11)},
            {255, 256, "SP"},
            {257, 359, B(103)},
            {360, 360, "*"}},
           "14");
}

TEST(SefipTipo14, CamposPorCategoriaECepVazio) {
  auto r = Endereco();
  r.Categoria = "02";
  r.CepFunc = "";
  auto l = MontarLinhaTipo14(r, "x");
  EXPECT_EQ(Campo(l, 65, 72), B(8));
  EXPECT_EQ(Campo(l, 227, 234), "00000000");
  r.Categoria = "05";
  l = MontarLinhaTipo14(r, "x");
  EXPECT_EQ(Campo(l, 145, 156), B(12));
  EXPECT_EQ(Campo(l, 65, 72), "04032019");
}

}  // namespace
