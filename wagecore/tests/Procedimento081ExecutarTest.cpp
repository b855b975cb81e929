// Income tax of the monthly payroll through the procedure frame: the table
// band, the simplified monthly deduction against the legal deductions, the
// dependants deduction, the minimum and the negative tax carried back. The
// table in force from May 2025 is read from the database by its statement.
#include <gtest/gtest.h>

#include <tuple>

#include "platform/core/Rounding.h"
#include "platform/db/ExecutarSQL.h"
#include "wagebase/payroll-records/DependenteIR.h"
#include "wagecore/procedures/nmoxIRRFSimplificado.h"
#include "wagecore/tests/support/CasosIrrf081Tabela.h"
#include "wagecore/tests/support/HarnessProcedimento.h"
#include "wagecore/tests/support/Irrf081Apoio.h"

using namespace teste_irrf;

namespace teste_irrf {
INSTANTIATE_TEST_SUITE_P(Firebird, CasosIrrf081Tabela, ::testing::Values(pl::TTipoCon::FireBird));
}

namespace {

class Irrf081Executar : public teste::TesteProcedimentos {
 public:
  static void SetUpTestSuite() {
    teste::TesteProcedimentos::SetUpTestSuite();
    CarregarTabelaIRRF();
  }
};

TEST_F(Irrf081Executar, BaseDaTaxacaoNoEvento13997) {
  TFolha f(0);
  f.Bases(3626.88, 373.12);
  f.h.Executar(kSimpl);
  f.h.Executar(kIRRF);
  TDadosEvento* e = nullptr;
  ASSERT_TRUE(f.h.c.GetEvento(13997, e));
  EXPECT_NEAR(e->Base, 3392.80, 0.001);
}

// The memory of a month's tax shows what the base took: 4,000.00 less its
// INSS of 373.41 is 3,626.59, less the rest of the simplified discount
// (607.20 - 373.41 = 233.79) is 3,392.80, taxed at 15 % less 394.16: 114.76.
// An earlier complement's base comes in net of its INSS, so its INSS has no
// line of its own.
TEST_F(Irrf081Executar, AMonthsTaxMemoryShowsOnlyWhatTheBaseTook) {
  TFolha f(0);
  f.Bases(4000.00 - 373.41, 373.41);
  f.h.Executar(kSimpl);
  const auto i = f.h.Executar(kIRRF);
  EXPECT_NEAR(i.Valor, 114.76, 0.001);
  const pl::TnDMMemoriaCalculo& m = *pl::MemCalc();
  auto filho = [&](int id, const std::string& texto) {
    for (int x : m.Filhos(id))
      if (m.Linha(x)->Texto == texto) return x;
    return -1;
  };
  const int base = filho(filho(0, "810 - Evento 810"), "Base Cálculo");
  ASSERT_GE(base, 0);
  EXPECT_NEAR(m.Linha(base)->Valor, 3626.59, 0.001);
  // The lines of what the base took (the class totals of the events, all
  // zero here, aside).
  std::vector<std::string> linhas;
  for (const std::string& l : teste::TIrrf081::Linhas(base))
    if (l.find("Tipo") == std::string::npos) linhas.push_back(l);
  EXPECT_EQ(linhas, (std::vector<std::string>{"Dedução Simplificada  = -233,79"}));
}

// The band is searched with the base it taxes: a base on the first cent of a
// band takes that band; a base of the last band is taxed at its own rate.
TEST_F(Irrf081Executar, FaixaPelaBaseArredondadaESemMisturarFaixas) {
  struct TFaixa {
    double Base, Ref, Valor;
  };
  for (const TFaixa k : {TFaixa{2826.66, 15, 29.839}, TFaixa{2826.65, 7.5, 29.83875}, TFaixa{2428.80, 0, 0},
                         TFaixa{10000, 27.5, 1841.27}}) {
    TFolha f(0);
    // No INSS: the simplified discount of 607.20 comes off the base.
    f.Bases(k.Base + 607.20, 0);
    f.h.Executar(kSimpl);
    const auto i = f.h.Executar(kIRRF);
    EXPECT_NEAR(i.Referencia, k.Ref, 1e-9) << k.Base;
    EXPECT_NEAR(i.Valor, pl::RoundValor(k.Valor, 2), 0.001) << k.Base;
  }
}

TEST_F(Irrf081Executar, MinimoEImpostoNegativoDevolvido) {
  {
    // 2,500.00 at 7.5 % less 182.16 = 5.34: below the minimum of 10.00.
    TFolha f(0);
    f.Bases(2500 + 607.20, 0);
    f.h.Executar(kSimpl);
    EXPECT_DOUBLE_EQ(f.h.Executar(kIRRF).Valor, 0);
  }
  {
    // 2,576.80 at 7.5 % less 182.16 = 11.10: above the minimum.
    TFolha f(0);
    f.Bases(2576.80 + 607.20, 0);
    f.h.Executar(kSimpl);
    EXPECT_NEAR(f.h.Executar(kIRRF).Valor, 11.10, 0.001);
  }
  {
    // A payroll of the month already withheld 80.00 on 3,000.00; the
    // complement brings no base: the tax of the month is 0 (3,000.00 less the
    // simplified discount is exempt), the 80.00 is given back by 96.01.03.
    TFolha f(0);
    f.Bases(0, 0);
    const pl::TDateTime compet = pl::EncodeDate(2025, 6, 1), pgto = pl::EncodeDate(2025, 7, 2);
    std::vector<std::vector<pl::Variant>> linhas;
    for (const auto& [estrut, evento, base, valor] :
         std::vector<std::tuple<std::string, int, double, double>>{{"98.03.01", kIRRF, 3000, 80},
                                                                   {"99.02.01.03.013", 5031, 0, 3000}})
      linhas.push_back({estrut, evento, pl::Variant::FromDate(compet), 11, base, 0.0, valor, int(tncfNormal),
                        pl::Variant::FromDate(pgto), pl::Variant::FromDate(compet),
                        pl::Variant::FromDate(pl::EndOfTheMonth(compet)), 0, 0, 0, 1});
    f.h.c.FcurCalculoEvento = teste_container::Cursor(teste::TIrrf081::ColunasCalculo(), linhas,
                                                      "CodigoEstrut;CodigoEvento;Compet;CodigoPerCalculo");
    f.h.c.curCalculoEventoSeq = teste_container::Cursor(teste::TIrrf081::ColunasCalculo(), linhas,
                                                        "CodigoEvento;DataPgto;SeqCalculo");
    f.h.Executar(kSimpl);
    const auto i = f.h.Executar(kIRRF);
    EXPECT_DOUBLE_EQ(i.Valor, 0);
    TDadosEvento* neg = nullptr;
    ASSERT_TRUE(f.h.c.GetEvento(13991, neg));
    EXPECT_NEAR(neg->Valor, 80, 0.001);
    EXPECT_FALSE(neg->Gravar);
    EXPECT_NEAR(f.h.Executar(kDevol).Valor, 80, 0.001);
  }
}

TEST_F(Irrf081Executar, ReducaoDaBaseDeAgostoADezembroDe2004) {
  struct TData {
    pl::TDateTime Pgto;
    double Valor;
  };
  // Base 1,500.00: with the reduction 1,400.00 x 15 % - 158.70 = 51.30; without it 66.30.
  for (const TData k :
       {TData{pl::EncodeDate(2004, 7, 31), 66.30}, TData{pl::EncodeDate(2004, 8, 1), 51.30},
        TData{pl::EncodeDate(2004, 12, 31), 51.30}, TData{pl::EncodeDate(2005, 1, 1), 66.30}}) {
    TFolha f(0, k.Pgto, pl::StartOfTheMonth(k.Pgto));
    f.Bases(1500, 0);
    EXPECT_NEAR(f.h.Executar(kIRRF).Valor, k.Valor, 0.001) << pl::FormatDateTime("dd/mm/yyyy", k.Pgto);
  }
}

TEST(DependenteIR, ContaAteAIdadeLimite) {
  const pl::TDateTime nasc = pl::EncodeDate(2004, 6, 15);
  EXPECT_TRUE(ValidarDependenteIR(nasc, 21, 1, pl::EncodeDate(2025, 6, 14)));
  EXPECT_FALSE(ValidarDependenteIR(nasc, 21, 1, pl::EncodeDate(2025, 6, 15)));
  EXPECT_TRUE(ValidarDependenteIR(nasc, 0, 1, pl::EncodeDate(2090, 1, 1)));
  EXPECT_FALSE(ValidarDependenteIR(nasc, 0, 1, pl::EncodeDate(2004, 6, 14)));
}

}  // namespace

namespace {

// The simplified deduction of the monthly payroll for an INSS already
// calculated, by payment date and calculation type.
TEST_F(Irrf081Executar, DeducaoSimplificadaPorDataETipo) {
  struct TRegra {
    const char* Nome;
    int Tipo;
    pl::TDateTime Pgto;
    double INSS;
    double Esperado;
    bool Linhas;
  };
  const TRegra casos[] = {
      {"30/04/2023", tncfNormal, pl::EncodeDate(2023, 4, 30), 100, 0, false},
      {"01/05/2023", tncfNormal, pl::EncodeDate(2023, 5, 1), 100, 507.20, true},
      {"deduções iguais ao máximo", tncfNormal, pl::EncodeDate(2025, 7, 4), 607.20, 0, true},
      {"tipo 5", 5, pl::EncodeDate(2025, 7, 4), 100, 0, false},
      {"tipo 6", 6, pl::EncodeDate(2025, 7, 4), 100, 0, false},
      {"tipo 10", 10, pl::EncodeDate(2025, 7, 4), 100, 0, false},
  };
  for (const auto& k : casos) {
    TFolha f(0, pl::EncodeDate(2025, 7, 4));
    f.h.c.FCodigoTipoCalc = static_cast<std::uint8_t>(k.Tipo);
    f.h.Calculado(kINSS, k.INSS);
    pl::MemCalc()->IdBase = pl::MemCalc()->AddMemCalc(0, "Base Cálculo", 0, 0, 0);
    auto s = TmoxIRRFSimplificado::New();
    s->AddContainer(&f.h.c);
    f.h.c.FDataPgto = k.Pgto;
    f.h.c.curTabelaIRRF->First();
    const double v = s->CarregarParametros("98.06.01", 0).BuscarValorIRRFDescontoSimplificado();
    EXPECT_NEAR(v, k.Esperado, 0.001) << k.Nome;
    const auto linhas = pl::MemCalc()->Filhos(pl::MemCalc()->IdBase);
    EXPECT_EQ(!linhas.empty(), k.Linhas) << k.Nome;
    if (k.Nome == std::string("deduções iguais ao máximo")) {
      ASSERT_EQ(linhas.size(), 1u);
      EXPECT_EQ(pl::MemCalc()->Linha(linhas[0])->Texto,
                "Dedução Simplificada é menor que deduções - Aplicado deduções");
    }
  }
}

TEST_F(Irrf081Executar, IRRFDeFeriasLeADeducaoDeFerias) {
  TFolha f(0);
  f.eventos.push_back(teste_container::Evento(6, 862, "98.06.02", 7, 81));
  f.eventos.push_back(teste_container::Evento(7, 863, "98.06.03", 7, 81));
  f.h.c.FCloneCurEventoEstrut = teste_container::CursorEvento(f.eventos, "CODIGOESTRUT;CODIGOEVENTO");
  f.h.Evento(862, "98.06.02", 81, 7);
  f.h.Evento(863, "98.06.03", 81, 7);
  f.h.Calculado(862, 22);
  f.h.Calculado(863, 33);
  auto s = TmoxIRRFSimplificado::New();
  EXPECT_DOUBLE_EQ(
      s->AddContainer(&f.h.c).CarregarParametros("98.03.02", 0).VerificaRegraIRRFDescontoSimplificado(), 33);
  EXPECT_DOUBLE_EQ(s->CarregarParametros("98.03.03", 0).VerificaRegraIRRFDescontoSimplificado(), 22);
  // The event table changed in place between two questions is read anew:
  // 863 leaves the structure, 864 comes into it.
  auto& tabela = *f.h.c.FCloneCurEventoEstrut;
  ASSERT_TRUE(tabela.FindKey({std::string("98.06.03"), 863}));
  tabela.Edit();
  tabela.FieldByName("CODIGOESTRUT")->SetAsString("98.06.09");
  tabela.Post();
  EXPECT_DOUBLE_EQ(s->CarregarParametros("98.03.02", 0).VerificaRegraIRRFDescontoSimplificado(), 0);
  tabela.Append();
  tabela.FieldByName("CODIGOEVENTO")->SetAsInteger(864);
  tabela.FieldByName("CODIGOESTRUT")->SetAsString("98.06.03");
  tabela.Post();
  f.h.Evento(864, "98.06.03", 81, 7);
  f.h.Calculado(864, 44);
  EXPECT_DOUBLE_EQ(s->CarregarParametros("98.03.02", 0).VerificaRegraIRRFDescontoSimplificado(), 44);
}

// Alimony calculated in the payroll, or paid by an advance of the month,
// leaves no simplified deduction and no memory line.
TEST_F(Irrf081Executar, PensaoAlimenticiaSemDeducaoSimplificada) {
  for (bool adiantamento : {false, true}) {
    TFolha f(0);
    f.eventos.push_back(teste_container::Evento(6, 970, "97.02.01", 7, 0));
    f.h.c.FCloneCurEventoEstrut = teste_container::CursorEvento(f.eventos, "CODIGOESTRUT;CODIGOEVENTO");
    f.h.Calculado(kINSS, 100);
    if (adiantamento) {
      std::vector<std::vector<pl::Variant>> l{{std::string("97.02.01"), 970, D(2025, 7, 1), 5, 0.0, 0.0,
                                               300.0, int(tncfAdiantSal), D(2025, 7, 1), D(2025, 7, 1),
                                               D(2025, 7, 31), 0, 0, 0, 1}};
      f.h.c.FcurCalculoEvento = teste_container::Cursor(teste::TIrrf081::ColunasCalculo(), l,
                                                        "CodigoEstrut;CodigoEvento;Compet;CodigoPerCalculo");
    } else {
      f.h.Calculado(970, 300);
    }
    pl::MemCalc()->IdBase = pl::MemCalc()->AddMemCalc(0, "Base Cálculo", 0, 0, 0);
    auto s = TmoxIRRFSimplificado::New();
    EXPECT_DOUBLE_EQ(
        s->AddContainer(&f.h.c).CarregarParametros("98.06.01", 0).BuscarValorIRRFDescontoSimplificado(), 0);
    EXPECT_TRUE(pl::MemCalc()->Filhos(pl::MemCalc()->IdBase).empty());
  }
}

}  // namespace

namespace {

// The base of an earlier vacation sequence left by one employee is not
// subtracted from the next employee's base; within one employee it stays.
TEST_F(Irrf081Executar, BaseDeFeriasAnteriorNaoPassaAoProximoEmpregado) {
  TFolha f(0);
  f.Bases(3626.88, 373.12);
  f.h.Executar(kSimpl);
  auto& p = dynamic_cast<TmoxOProced081&>(f.h.Procedimento(81));
  p.FBaseSeqAntFerias = 1000;  // left by the previous employee
  f.h.c.FCodigoFuncContr = THarnessProcedimento::kContrato + 1;
  EXPECT_NEAR(f.h.Executar(kIRRF).Valor, 114.76, 0.001);
  p.FBaseSeqAntFerias = 1000;  // found for this employee
  f.h.Calculado(13997, 0, 3626.88);
  // 3,392.80 - 1,000.00 = 2,392.80: exempt.
  EXPECT_DOUBLE_EQ(f.h.Executar(kIRRF).Valor, 0);
}

}  // namespace

namespace {

// Two IRRF events of one employee in one calculation: what the first
// gathered (other contracts, vacation advances, earlier periods of the
// month) is zeroed before the next, which taxes only what it gathers itself.
TEST_F(Irrf081Executar, AcumuladosDeUmEventoNaoPassamAoSeguinte) {
  TFolha f(0);
  f.Bases(3626.88, 373.12);
  f.h.Executar(kSimpl);
  EXPECT_NEAR(f.h.Executar(kIRRF).Valor, 114.76, 0.001);
  auto& p = dynamic_cast<TmoxOProced081&>(f.h.Procedimento(81));
  for (double* campo :
       {&p.FBaseOutro, &p.FBaseOutroContr, &p.FBaseAdtoFerias, &p.FValorAdtoFerias, &p.FBaseOriginalForaMes,
        &p.FVlrINSSNormalPagoPeridoCalculo, &p.FBaseOutrosNoMesAntesMensal, &p.FBaseOutrosNoMesAposMensal,
        &p.FBaseAdtoNoMes, &p.FBaseComplAntMesmaCompet, &p.FBaseOriginalNoMes, &p.FValorINSSPagoComplDissidio,
        &p.FUltimaBaseCalcNoMes, &p.FBaseOriginalNoMesRescisaoCompl, &p.FValorOriginalNoMesRescisaoCompl})
    *campo = 500;  // left by the employee's earlier IRRF event
  f.h.Calculado(13997, 0, 3626.88);
  EXPECT_NEAR(f.h.Executar(kIRRF).Valor, 114.76, 0.001);
  EXPECT_DOUBLE_EQ(p.FBaseOutro + p.FBaseOutroContr + p.FBaseAdtoFerias + p.FValorAdtoFerias, 0);
}

TEST_F(Irrf081Executar, ParticipacaoNosLucrosPelaTabelaPropriaSemDependentes) {
  TFolha f(1);
  f.eventos.push_back(teste_container::Evento(6, 830, "98.03.08", 7, 81));
  f.h.c.FCloneCurEventoEstrut = teste_container::CursorEvento(f.eventos, "CODIGOESTRUT;CODIGOEVENTO");
  f.h.Evento(830, "98.03.08", 81, 7);
  f.h.Calculado(14001, 0, 9000);
  const auto r = f.h.Executar(830);
  EXPECT_NEAR(r.Referencia, 7.5, 1e-9);
  EXPECT_NEAR(r.Valor, 101.94, 0.001);  // 9,000.00 x 7.5 % - 573.06
  EXPECT_NEAR(r.Base, 9000, 0.001);
}

TEST_F(Irrf081Executar, AdiantamentoComFolhaMensalPagaNoAdiantamentoNaoRetem) {
  for (bool pagaNoAdto : {false, true}) {
    TFolha f(0);
    f.h.c.FCodigoTipoCalc = tncfAdiantSal;
    f.h.c.FPgtoFolhaMensalAdto = pagaNoAdto;
    f.Bases(3626.88, 373.12);
    f.h.Executar(kSimpl);
    EXPECT_NEAR(f.h.Executar(kIRRF).Valor, pagaNoAdto ? 0 : 114.76, 0.001) << pagaNoAdto;
  }
}

// The 13th-salary calculation records no dependants deduction of the monthly tax.
TEST_F(Irrf081Executar, DecimoTerceiroNaoGravaDependentesDoMensal) {
  TFolha f(1);
  f.h.c.FCodigoTipoCalc = tncfDecTerSal;
  f.Bases(3626.88, 373.12);
  f.h.Executar(kIRRF);
  TDadosEvento* e = nullptr;
  EXPECT_FALSE(f.h.c.GetEvento(kDepend, e));
}

}  // namespace

namespace {

// The recorded IRRF event of a contract calculated before takes the base and
// rate only when there is tax.
TEST_F(Irrf081Executar, OutroContratoAtualizadoSoComImposto) {
  for (const auto& [base, esperado] : std::vector<std::pair<double, double>>{{2000, 1000}, {3626.88, 3626.88}}) {
    pl::ExecutarSQLDireto("DELETE FROM CALCULOEVENTO");
    pl::ExecutarSQLDireto(
        "INSERT INTO CALCULOEVENTO (CODIGOEMPRESA, CODIGOFUNCCONTR, CODIGOPERCALCULO, CODIGOEVENTO, BASEEVENTO, "
        "REFEREVENTO, VALOREVENTO) VALUES (1, 1, 100, :E, 1000, 7.5, 50)",
        pl::Variant(int(kIRRF)));
    TFolha f(0);
    f.h.c.FcurFuncOutroContr = teste_container::Cursor(
        {{"CODIGOEMPRESA"}, {"CODIGOFUNCCONTR"}, {"TIPOOUTRO"}, {"CODIGOEMPRESAOUTRO"}, {"CODIGOFUNCCONTROUTRO"},
         {"ORDEMCALCULO"}},
        {{1, THarnessProcedimento::kContrato, 1, 1, 1, 0}}, "CODIGOEMPRESA;CODIGOFUNCCONTR");
    f.Bases(base, 373.12);
    f.h.Executar(kSimpl);
    f.h.Executar(kIRRF);
    auto ds = pl::ExecutarSQL("SELECT BASEEVENTO, VALOREVENTO FROM CALCULOEVENTO");
    EXPECT_NEAR(ds->Fields(0)->AsFloat(), esperado, 0.001) << base;
    EXPECT_DOUBLE_EQ(ds->Fields(1)->AsFloat(), 50) << base;
  }
}

}  // namespace

// The simplified deduction of a person with several employments: the INSS
// the earlier calculation orders of the same person withheld in the
// competence counts with the employee's own INSS.
namespace {

const char* const kCpfMultiVinculo = "12345678909";

// The employee (company 1, contract 7) is calculation order 2 of the CPF.
void MultiploVinculo(TFolha& f, int tipoVinculo, const std::vector<std::vector<pl::Variant>>& inssOutros) {
  TCalculoContainer& c = f.h.c;
  f.h.Funcionario({{47, std::string(kCpfMultiVinculo)}});
  c.FTemMultiploVinculo = true;
  c.FcurMultVinculoFunc = teste_container::Cursor(
      {{"CODIGOEMPRESA"}, {"INSCRFEDERAL", pl::ftString}, {"CODIGOFUNCCONTR"}, {"TIPOVINCULO"}, {"ORDEMCALCULO"}},
      {{1, std::string(kCpfMultiVinculo), 7, tipoVinculo, 2}, {1, std::string(kCpfMultiVinculo), 9, tipoVinculo, 1}},
      "CODIGOEMPRESA;INSCRFEDERAL;CODIGOFUNCCONTR");
  c.FcurMultVinculoINSSFolhaNormal = teste_container::Cursor(
      {{"INSCRFEDERAL", pl::ftString}, {"ORDEMCALCULO"}, {"CODIGOESTRUT", pl::ftString}, {"VALOREVENTO", pl::ftFloat}},
      inssOutros, "INSCRFEDERAL");
}

TEST_F(Irrf081Executar, MultiploVinculoINSSDasOrdensAnterioresEntraNasDeducoes) {
  // Earlier order 1: 250.00 of INSS. Order 3 (calculated later), the 13th
  // salary and another person do not count.
  const std::vector<std::vector<pl::Variant>> outros = {
      {std::string(kCpfMultiVinculo), 1, std::string("98.02.01"), 250.0},
      {std::string(kCpfMultiVinculo), 1, std::string("98.02.04"), 90.0},
      {std::string(kCpfMultiVinculo), 3, std::string("98.02.01"), 400.0},
      {std::string("98765432100"), 1, std::string("98.02.01"), 500.0},
  };
  struct Caso {
    const char* Nome;
    int TipoVinculo;
    double Simplificado;
  } casos[] = {
      // 607.20 - (300.00 + 250.00)
      {"vínculos no sistema", 1, 57.20},
      // Contracts outside the system are declared apart: only the own INSS.
      {"outros vínculos fora do sistema", 2, 307.20},
  };
  for (const Caso& k : casos) {
    TFolha f(0);
    f.Bases(3000, 300);
    MultiploVinculo(f, k.TipoVinculo, outros);
    const auto s = f.h.Executar(kSimpl);
    EXPECT_NEAR(s.Valor, k.Simplificado, 0.001) << k.Nome;
  }
  // The deductions of the person reach the simplified discount: nothing is granted.
  TFolha f(0);
  f.Bases(3000, 300);
  MultiploVinculo(f, 1, {{std::string(kCpfMultiVinculo), 1, std::string("98.02.01"), 400.0}});
  EXPECT_NEAR(f.h.Executar(kSimpl).Valor, 0, 0.001);
}

}  // namespace

// The same cases on PostgreSQL (skipped when FOLHA_PG is not set).
namespace teste_irrf {
INSTANTIATE_TEST_SUITE_P(PostgreSQL, CasosIrrf081Tabela, ::testing::Values(pl::TTipoCon::PostgreSQL));
}
