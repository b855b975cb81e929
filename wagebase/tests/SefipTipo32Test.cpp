// The SEFIP movement record (32): layout, code, date and FGTS indicator
// rules, and which blocks the movement statement holds (no database).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/DateUtils.h"
#include "platform/core/Format.h"
#include "wagebase/fgts-sefip/nmoxOSefipTipo30.h"
#include "wagebase/fgts-sefip/nmoxOSefipTipo32.h"

namespace {

using pl::EncodeDate;
using pl::TnSefipTipoArquivo;

std::string Campo(const std::string& linha, int de, int ate) {
  return linha.substr(static_cast<std::size_t>(de - 1), static_cast<std::size_t>(ate - de + 1));
}

std::string LinhaTipo30() {
  TXRegistroTipo30 r;
  r.TipoInscrEmpresa = 1;
  r.InscrEmpresa = "12345678000195";
  InscricaoTomadorTipo30(2, "98.765.432/0001-10", 1, r.TipoInscrTomador, r.InscrTomador);
  r.Inscricao = "12345678901";
  r.DataAdm = EncodeDate(2019, 3, 4);
  r.Categoria = "1";
  r.Nome = "Jose da Silva";
  r.NumeroCTPS = "4321";
  r.SerieCTPS = "123";
  r.DataOpcaoFGTS = EncodeDate(2019, 3, 5);
  r.DataNasc = EncodeDate(1990, 12, 31);
  r.CBO = "411005";
  return MontarLinhaTipo30(r, "");
}

TEST(SefipTipo32, CamposNasPosicoesDoLeiaute) {
  const std::string l30 = LinhaTipo30();
  const std::string l = MontarLinhaTipo32(l30, "I1", EncodeDate(2021, 3, 5), "S", "Empresa 1, contrato 7");
  ASSERT_EQ(l.size(), 360u);
  EXPECT_EQ(Campo(l, 1, 2), "32");
  EXPECT_EQ(Campo(l, 3, 3), "1");
  EXPECT_EQ(Campo(l, 4, 17), "12345678000195");
  EXPECT_EQ(Campo(l, 18, 18), "1");
  EXPECT_EQ(Campo(l, 19, 32), "98765432000110");
  EXPECT_EQ(Campo(l, 33, 43), "12345678901");
  EXPECT_EQ(Campo(l, 44, 51), "04032019");
  EXPECT_EQ(Campo(l, 52, 53), "01");
  EXPECT_EQ(Campo(l, 54, 123), "JOSE DA SILVA" + std::string(57, ' '));
  EXPECT_EQ(Campo(l, 124, 125), "I1");
  EXPECT_EQ(Campo(l, 126, 133), "05032021");
  EXPECT_EQ(Campo(l, 134, 134), "S");
  EXPECT_EQ(Campo(l, 135, 359), std::string(225, ' '));
  EXPECT_EQ(Campo(l, 360, 360), "*");
  // A one-letter code is followed by a blank; a blank indicator stays blank.
  const std::string l2 = MontarLinhaTipo32(l30, "L", EncodeDate(2021, 3, 5), " ", "");
  EXPECT_EQ(Campo(l2, 124, 125), "L ");
  EXPECT_EQ(Campo(l2, 134, 134), " ");
}

TEST(SefipTipo32, RecusasNomeiamCampoETrabalhador) {
  const std::string l30 = LinhaTipo30();
  auto msg = [&](const std::string& linha30, const std::string& codigo, pl::TDateTime data) {
    try {
      MontarLinhaTipo32(linha30, codigo, data, " ", "Empresa 1, contrato 7");
    } catch (const std::exception& e) {
      return std::string(e.what());
    }
    return std::string();
  };
  EXPECT_NE(msg(l30, "ABC", EncodeDate(2021, 3, 5)).find("código de movimentação"), std::string::npos);
  EXPECT_NE(msg(l30, "I1", 0).find("data não informada (Empresa 1, contrato 7)"), std::string::npos);
  EXPECT_NE(msg("", "I1", EncodeDate(2021, 3, 5)).find("sem o registro 30"), std::string::npos);
}

TEST(SefipTipo32, RegistroAplicaPorArquivoCodigoECategoria) {
  struct C {
    TnSefipTipoArquivo tipo;
    int codigo;
    const char* cat;
    bool aplica;
  } casos[] = {
      {TnSefipTipoArquivo::staNormal, 115, "01", true},
      {TnSefipTipoArquivo::staNormalComplementar, 150, "26", true},
      {TnSefipTipoArquivo::staNormal, 115, "13", false},
      {TnSefipTipoArquivo::staNormal, 115, "08", false},
      {TnSefipTipoArquivo::sta13Salario, 115, "01", false},
  };
  for (const C& c : casos) EXPECT_EQ(Registro32Aplica(c.tipo, c.codigo, c.cat), c.aplica) << c.cat;
  for (int codigo : {145, 307, 317, 327, 337, 345, 650, 660})
    EXPECT_FALSE(Registro32Aplica(TnSefipTipoArquivo::staNormal, codigo, "01")) << codigo;
  for (int codigo : {115, 130, 135, 150, 155, 211, 608, 640})
    EXPECT_TRUE(Registro32Aplica(TnSefipTipoArquivo::staNormal, codigo, "01")) << codigo;
}

TnMovimentoSefip Mov(const char* codigo, int tipo, int rescisao, pl::TDateTime d1, pl::TDateTime d2) {
  TnMovimentoSefip m;
  m.CodigoMov = codigo;
  m.Tipo = tipo;
  m.Rescisao = rescisao;
  m.Data1 = d1;
  m.Data2 = d2;
  return m;
}

TEST(SefipTipo32, DataDoMovimento) {
  const pl::TDateTime di = EncodeDate(2024, 3, 1), df = EncodeDate(2024, 3, 31);
  struct C {
    const char* nome;
    TnMovimentoSefip m;
    bool intermitente;
    pl::TDateTime esperada;
  } casos[] = {
      {"leave start: day before", Mov("P1", 1, 0, EncodeDate(2024, 3, 10), EncodeDate(2024, 3, 10)), false,
       EncodeDate(2024, 3, 9)},
      {"short leave P3: day before", Mov("P3", 3, 0, EncodeDate(2024, 3, 10), EncodeDate(2024, 3, 10)), false,
       EncodeDate(2024, 3, 9)},
      {"return: the end", Mov("Z1", 2, 0, EncodeDate(2024, 1, 10), EncodeDate(2024, 3, 20)), false,
       EncodeDate(2024, 3, 20)},
      {"Z5 ending after the period", Mov("Z5", 2, 0, EncodeDate(2024, 3, 10), EncodeDate(2024, 4, 20)), false,
       df},
      {"Z5 of block 5 keeps L", Mov("Z5", 5, 0, EncodeDate(2024, 3, 24), EncodeDate(2024, 3, 24)), false,
       EncodeDate(2024, 3, 24)},
      {"N2 out of the company: day before", Mov("N2", 6, 0, EncodeDate(2024, 3, 15), EncodeDate(2024, 3, 15)),
       false, EncodeDate(2024, 3, 14)},
      {"dismissed 5 days after the period", Mov("I1", 1, 1, EncodeDate(2024, 4, 5), EncodeDate(2024, 4, 12)),
       false, EncodeDate(2024, 4, 5)},
      {"dismissed 7 days after the period", Mov("I1", 1, 1, EncodeDate(2024, 4, 7), EncodeDate(2024, 4, 12)),
       false, EncodeDate(2024, 4, 7)},
      {"dismissed 8 days after: complementary payment",
       Mov("I1", 1, 1, EncodeDate(2024, 4, 8), EncodeDate(2024, 3, 20)), false, EncodeDate(2024, 3, 20)},
      {"dismissed earlier: complementary payment",
       Mov("I1", 1, 1, EncodeDate(2024, 2, 8), EncodeDate(2024, 3, 20)), false, EncodeDate(2024, 3, 20)},
      {"V3 always the dismissal", Mov("V3", 1, 1, EncodeDate(2024, 2, 8), EncodeDate(2024, 3, 20)), false,
       EncodeDate(2024, 2, 8)},
      {"termination without either date", Mov("I1", 1, 1, EncodeDate(2024, 2, 8), 0), false, 0},
      {"intermittent T1: start", Mov("T1", 0, 0, EncodeDate(2024, 2, 20), EncodeDate(2024, 3, 5)), true,
       EncodeDate(2024, 2, 20)},
      {"intermittent T2: end", Mov("T2", 0, 0, EncodeDate(2024, 2, 20), EncodeDate(2024, 3, 5)), true,
       EncodeDate(2024, 3, 5)},
      {"fixed term R1: admission", Mov("R1", 0, 0, EncodeDate(2023, 5, 2), EncodeDate(2023, 5, 2)), false,
       EncodeDate(2023, 5, 2)},
      {"return without end: no date", Mov("Z1", 2, 0, EncodeDate(2024, 3, 10), 0), false, 0},
  };
  for (const C& c : casos) EXPECT_EQ(DataMovimentoTipo32(c.m, c.intermitente, di, df), c.esperada) << c.nome;
}

TEST(SefipTipo32, CodigoZ6DoAcidenteComLicencaNaPrimeiraCompetencia) {
  TnMovimentoSefip m = Mov("Z2", 2, 0, EncodeDate(2021, 3, 10), EncodeDate(2021, 3, 20));
  m.TipoSit = "04";
  m.DiasLicMedica = 15;
  m.DataAfast = EncodeDate(2021, 3, 10);
  EXPECT_EQ(CodigoMovimentoTipo32(m, EncodeDate(2021, 3, 1)), "Z6");
  EXPECT_EQ(CodigoMovimentoTipo32(m, EncodeDate(2021, 4, 1)), "Z2") << "leave of an earlier month";
  EXPECT_EQ(CodigoMovimentoTipo32(m, EncodeDate(2020, 3, 1)), "Z2") << "before 11/2020";
  m.DiasLicMedica = 0;
  EXPECT_EQ(CodigoMovimentoTipo32(m, EncodeDate(2021, 3, 1)), "Z2") << "no medical-licence days";
  m.DiasLicMedica = 15;
  m.Tipo = 6;
  EXPECT_EQ(CodigoMovimentoTipo32(m, EncodeDate(2021, 3, 1)), "Z2") << "block 6";
}

TEST(SefipTipo32, IndicadorDeRecolhimentoDoFGTS) {
  const pl::TDateTime d = EncodeDate(2024, 3, 1);
  auto ind = [](const char* codigo, double grfc, const char* cat, TnSefipTipoArquivo tipo, pl::TDateTime di) {
    TnMovimentoSefip m = Mov(codigo, 1, 1, di, di);
    m.GRFC = grfc;
    return IndicadorFGTSTipo32(m, codigo, tipo, di, cat);
  };
  const auto N = TnSefipTipoArquivo::staNormal;
  for (const char* c : {"I1", "I2", "I3", "I4", "I5", "L"}) {
    EXPECT_EQ(ind(c, 10, "01", N, d), "S") << c;
    EXPECT_EQ(ind(c, 10, "07", TnSefipTipoArquivo::staNormalComplementar, d), "S") << c;
    EXPECT_EQ(ind(c, 0, "01", N, d), "N") << c;
    EXPECT_EQ(ind(c, 10, "11", N, d), "N") << c;
  }
  EXPECT_EQ(ind("H", 10, "01", N, d), " ");
  EXPECT_EQ(ind("N2", 10, "01", N, d), " ");
  EXPECT_EQ(ind("I1", 10, "01", N, EncodeDate(1998, 1, 1)), " ") << "up to 01/1998";
  EXPECT_EQ(ind("I1", 10, "01", N, EncodeDate(1998, 2, 1)), "S");
}

TEST(SefipTipo32, PulosDeTransferenciaESituacaoCurta) {
  TnMovimentoSefip m = Mov("N1", 1, 1, 0, 0);
  EXPECT_TRUE(TransferenciaNaoDeclarada(m));
  m.CodigoMov = "N2";
  EXPECT_TRUE(TransferenciaNaoDeclarada(m));
  m.Tipo = 6;
  EXPECT_FALSE(TransferenciaNaoDeclarada(m)) << "out of the company";
  for (const char* c : {"P3", "Z5"}) {
    TnMovimentoSefip s = Mov(c, 1, 0, 0, 0);
    s.TipoSit = "10";
    EXPECT_TRUE(SituacaoEhAuxilioDoencaAte15Dias(s)) << c;
    EXPECT_FALSE(SituacaoEhAcidenteTrabalhoAte15Dias(s)) << c;
    s.TipoSit = "03";
    EXPECT_FALSE(SituacaoEhAuxilioDoencaAte15Dias(s)) << c;
  }
  for (const char* c : {"O3", "Z2", "Z6"}) {
    TnMovimentoSefip s = Mov(c, 1, 0, 0, 0);
    s.TipoSit = "10";
    EXPECT_TRUE(SituacaoEhAcidenteTrabalhoAte15Dias(s)) << c;
  }
}

TEST(SefipTipo32, BlocosDaInstrucaoAntesEDesde112020) {
  TnParamMovimentoSefip p;
  p.CodigoEmpresa = 1;
  p.CodigoEstab = 2;
  p.CodigoFuncContr = 3;
  p.DataInicial = EncodeDate(2020, 10, 1);
  p.DataFinal = EncodeDate(2020, 10, 31);
  p.CompetIni = p.DataInicial;
  p.CodigoImposto = 115;
  {
    const TnSqlMovimentoSefip s(p);
    EXPECT_TRUE(s.GetAfastamentoAuxilioDoencaAcidenteTrab().empty());
    EXPECT_TRUE(s.GetAfastamentoProxAuxilioDoencaAcidenteTrabP1O1().empty());
    EXPECT_TRUE(s.GetAfastamentoRetornoAuxilioDoencaAcidenteTrabP3ouO3().empty());
    EXPECT_TRUE(s.GetAfastamentoRetornoAuxilioDoencaAcidenteTrabP1ouO1().empty());
    EXPECT_TRUE(s.GetAfastamentoAuxilioDoencaAcidenteTrabEntreMesesAfasteTermino().empty());
    EXPECT_EQ(s.GetAfastamentoPrincipal().find("'03'"), std::string::npos)
        << "types 03/04 declared by block 1";
    EXPECT_EQ(s.GetAfastamentoPrincipal().rfind("SELECT", 0), 0u);
    EXPECT_EQ(s.GetFuncLocal().rfind(" UNION SELECT", 0), 0u);
  }
  p.CompetIni = EncodeDate(2020, 11, 1);
  {
    const TnSqlMovimentoSefip s(p);
    for (const std::string& b :
         {s.GetAfastamentoAuxilioDoencaAcidenteTrab(), s.GetAfastamentoProxAuxilioDoencaAcidenteTrabP1O1(),
          s.GetAfastamentoRetornoAuxilioDoencaAcidenteTrabP3ouO3(),
          s.GetAfastamentoRetornoAuxilioDoencaAcidenteTrabP1ouO1(),
          s.GetAfastamentoAuxilioDoencaAcidenteTrabEntreMesesAfasteTermino()})
      EXPECT_EQ(b.rfind(" UNION SELECT", 0), 0u);
    EXPECT_NE(s.GetAfastamentoPrincipal().find("'03', '04'"), std::string::npos);
  }
  for (int codigo : {150, 155, 650, 660}) {
    p.CodigoImposto = codigo;
    EXPECT_TRUE(TnSqlMovimentoSefip(p).GetSqlReg32Intermitente().empty()) << codigo;
  }
  p.CodigoImposto = 115;
  EXPECT_NE(TnSqlMovimentoSefip(p).GetSqlReg32Intermitente().find("'T2'"), std::string::npos);
}

}  // namespace
