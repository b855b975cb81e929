// Procedure 010: the attendance award on the union's monthly rules (forms,
// tolerance, disregarded absences, base rows) and on the employee's
// attendance code (payment conditions, service months, twelfths, ceiling).
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "platform/core/DateUtils.h"
#include "wagecore/procedures/nmoxOProced070.h"
#include "wagecore/tests/support/HarnessProcedimento.h"

namespace {

using teste::THarnessProcedimento;
using teste::TValores;
using Procedimento010 = teste::TesteProcedimentos;

constexpr int kEvento = 100;
constexpr int kTipoValores = 1;
constexpr int kTipoValoresHora = 16;
constexpr int kTipoBases = 31;

// ---- Monthly award ------------------------------------------------------------------------------

struct TCasoMensal {
  const char* Nome;
  int Forma;
  int Tolerancia;
  int Faltas;  // medical-certificate minutes
  double Valor;
  double Referencia;
  int TipoCalc = tncfNormal;
  int TipoSalario = 1;
  const char* Desconsidera = "";
  double Base = 0;
  double Fixo5056 = -1;  // < 0: event 5056 not calculated
  int Carga = 13200;
};
using CasosMensal010 = teste::TesteProcedimentosCasos<TCasoMensal>;

TEST_P(CasosMensal010, Assiduidade) {
  const TCasoMensal& k = GetParam();
  THarnessProcedimento h(k.TipoCalc, pl::EncodeDate(2024, 6, 1));
  h.CargaMensal(k.Carga);
  h.Salario({{2, k.TipoSalario}});
  h.Sindicato({{23, k.Forma}, {24, k.Tolerancia}, {25, 10.0}, {119, std::string(k.Desconsidera)}});
  h.Evento(kEvento, "01.01.11.03", 10, 2);
  h.Total(kEvento, kTipoValores, 3000);
  h.Total(kEvento, kTipoValoresHora, 15);
  if (k.Base != 0) h.Total(kEvento, kTipoBases, k.Base);
  if (k.Faltas != 0) h.Situacao(tntsAtestado, k.Faltas);
  if (k.Fixo5056 >= 0) h.Calculado(5056, k.Fixo5056);
  const auto r = h.Executar(kEvento);
  EXPECT_NEAR(r.Referencia, k.Referencia, 1e-9);
  EXPECT_NEAR(r.Valor, k.Valor, 1e-9);
  if (k.Valor == 0) {
    EXPECT_EQ(r.Base, 0);
  }
}

// Tolerance 2 days of a 13,200-minute month: 880 minutes.
INSTANTIATE_TEST_SUITE_P(
    Procedimento010, CasosMensal010,
    ::testing::Values(
        TCasoMensal{"Forma2DentroDaTolerancia", 2, 2, 879, 300, 10},
        TCasoMensal{"Forma2NaTolerancia", 2, 2, 880, 0, 0},
        TCasoMensal{"Forma3DentroDaTolerancia", 3, 2, 879, 1000, 10},
        TCasoMensal{"Forma3NaTolerancia", 3, 2, 880, 0, 0},
        TCasoMensal{"Forma6DentroDaTolerancia", 6, 2, 879, 0, 50, tncfNormal, 1, "", 0, 50},
        TCasoMensal{"Forma6NaTolerancia", 6, 2, 880, 0, 0, tncfNormal, 1, "", 0, 50},
        TCasoMensal{"Forma6ComBase", 6, 2, 0, 200, 50, tncfNormal, 1, "", 52800, 50},
        // A contract without workload: no amount instead of an infinite one.
        TCasoMensal{"Forma6SemCarga", 6, 0, 0, 0, 50, tncfNormal, 1, "", 100, 50, 0},
        TCasoMensal{"Forma6Sem5056", 6, 0, 0, 0, 0}, TCasoMensal{"ToleranciaZero", 2, 0, 50000, 300, 10},
        TCasoMensal{"Forma1", 1, 0, 0, 0, 0}, TCasoMensal{"Forma8", 8, 0, 0, 0, 0},
        TCasoMensal{"DecimoTerceiroSemReferencia", 2, 2, 0, 0, 0, tncfDecTerSal},
        TCasoMensal{"BolsistaSemReferencia", 2, 2, 0, 0, 0, tncfNormal, 7},
        TCasoMensal{"HoristaPelosDiasDoPeriodo", 2, 2, 879, 300, 10, tncfNormal, 5},
        TCasoMensal{"AtestadoDesconsiderado", 2, 2, 5000, 300, 10, tncfNormal, 1, "24"},
        TCasoMensal{"Forma4EmMinutos", 4, 100, 99, 300, 10}, TCasoMensal{"Forma4NoLimite", 4, 100, 100, 0, 0},
        TCasoMensal{"Forma4NoDecimoTerceiro", 4, 100, 0, 300, 10, tncfDecTerSal},
        TCasoMensal{"Forma7", 7, 0, 0, 0, 40, tncfNormal, 1, "", 0, 40},
        TCasoMensal{"Forma2ComBase", 2, 0, 0, 300 + 6600.0 * 10 * 15 / 6000, 10, tncfNormal, 1, "", 6600}),
    [](const auto& i) { return std::string(i.param.Nome); });

// The 13th-salary award item is recorded and accumulated only in the 13th
// salary.
TEST_F(Procedimento010, ItemDoDecimoTerceiroGravaSoNoDecimoTerceiro) {
  for (const int tipo : {int(tncfNormal), int(tncfDecTerSal)}) {
    THarnessProcedimento h(tipo, pl::EncodeDate(2024, 6, 1));
    h.Funcionario({{15, true}});  // receives the 13th salary
    h.Sindicato({{23, 4}, {24, 0}, {25, 10.0}});
    h.Evento(kEvento, "04.02.11.03", 10, 2);
    h.Total(kEvento, kTipoValores, 3000);
    const auto r = h.Executar(kEvento);
    EXPECT_EQ(r.Gravar, tipo == tncfDecTerSal) << tipo;
    EXPECT_EQ(r.Acumular, tipo == tncfDecTerSal) << tipo;
  }
}

// Base rows of hours events: a disregarded blood donation counts positive,
// an early departure counts with its sign unless disregarded.
struct TCasoBaseHoras {
  const char* Nome;
  const char* Estrut;
  int Sinal;
  const char* Desconsidera;
  double Total;
};
using CasosBase010 = teste::TesteProcedimentosCasos<TCasoBaseHoras>;

TEST_P(CasosBase010, LinhaDeBase) {
  const TCasoBaseHoras& k = GetParam();
  THarnessProcedimento h(tncfNormal, pl::EncodeDate(2024, 6, 1));
  h.Sindicato({{23, 1}, {119, std::string(k.Desconsidera)}});
  h.Evento(kEvento, "01.01.11.03", 10, 2);
  h.Evento(200, k.Estrut, 0, 2);
  h.Base(kEvento, 200, kTipoValores, k.Sinal);
  h.Calculado(200, 0, 0, 0).Valor = 500;
  h.Executar(kEvento);
  EXPECT_DOUBLE_EQ(h.TotalTipo(kEvento, kTipoValores), k.Total);
}

INSTANTIATE_TEST_SUITE_P(Procedimento010, CasosBase010,
                         ::testing::Values(TCasoBaseHoras{"DoacaoDesconsiderada", "01.01.01.08", -1, "19",
                                                          500},
                                           TCasoBaseHoras{"DoacaoConsiderada", "01.01.02.08", -1, "", 0},
                                           TCasoBaseHoras{"SaidaConsiderada", "01.01.01.11", -1, "", -500},
                                           TCasoBaseHoras{"SaidaDesconsiderada", "01.01.01.11", -1, "22", 0},
                                           TCasoBaseHoras{"OutroEvento", "01.01.01.01", -1, "19;22", -500}),
                         [](const auto& i) { return std::string(i.param.Nome); });

// ---- Award of the attendance code ---------------------------------------------------------------

class TRegrasFalsas : public TnRegrasAssiduidade {
 public:
  explicit TRegrasFalsas(TnAssiduidade a) : a_(a) {}
  bool PagarAssiduidadeRetornoFerias(int) override { return false; }
  TnAssiduidade PegarPremioAssiduidade(int, int, int, pl::TDateTime, pl::TDateTime, int) override {
    return a_;
  }

 private:
  TnAssiduidade a_;
};

struct TCasoCodigo {
  const char* Nome;
  const char* Estrut;
  int TipoCalc;
  TnAssiduidade Regra;
  double Valor;
  int MesCompet = 6;
  int DiaAdmissao = 0;  // of 2024; 0: admitted in 2020
  int MesAdmissao = 1;
  double HorasVencidas = 0, HorasProporcionais = 0;
};
using CasosCodigo010 = teste::TesteProcedimentosCasos<TCasoCodigo>;

TnAssiduidade Perc(double perc) {
  TnAssiduidade a;
  a.RefPerc = perc;
  a.PagarDecTerceiro = true;
  return a;
}
TnAssiduidade Com(TnAssiduidade a, void (*f)(TnAssiduidade&)) {
  f(a);
  return a;
}

TEST_P(CasosCodigo010, PremioDoCodigo) {
  const TCasoCodigo& k = GetParam();
  TmoxOProced070::SetRegrasAssiduidade(std::make_shared<TRegrasFalsas>(k.Regra));
  THarnessProcedimento h(k.TipoCalc, pl::EncodeDate(2024, k.MesCompet, 1));
  h.c.FCodigoAssiduidade = 3;
  h.c.FAvos13 = 6;
  h.c.FAvos13ComLicMat = 6;
  h.c.FDataAdmFunc =
      k.DiaAdmissao == 0 ? pl::EncodeDate(2020, 1, 1) : pl::EncodeDate(2024, k.MesAdmissao, k.DiaAdmissao);
  h.Funcionario({{4, pl::Variant::FromDate(h.c.FDataAdmFunc)}, {15, true}});
  h.Salario({{2, 1}});
  h.Sindicato({{12, 50.0}});
  h.Evento(kEvento, k.Estrut, 10, 2);
  h.Total(kEvento, kTipoValores, 3000);
  if (k.HorasVencidas != 0) h.Situacao(tntsFeriasVencidasRescisao, int(k.HorasVencidas));
  if (k.HorasProporcionais != 0) h.Situacao(tntsFeriasProporcionaisRescisao, int(k.HorasProporcionais));
  const auto r = h.Executar(kEvento);
  TmoxOProced070::SetRegrasAssiduidade(nullptr);
  EXPECT_NEAR(r.Valor, k.Valor, 1e-9);
}

INSTANTIATE_TEST_SUITE_P(
    Procedimento010, CasosCodigo010,
    ::testing::Values(
        TCasoCodigo{"FeriasPercentual", "03.01.11.03", tncfFerias, Perc(10), 300},
        TCasoCodigo{"FeriasNaoPaga", "03.01.11.03", tncfFerias,
                    Com(Perc(10), [](TnAssiduidade& a) { a.PagarFerias = 2; }), 0},
        // Without receipts a termination's vacation end always falls in the period.
        TCasoCodigo{"RescisaoComFeriasNaoPaga", "05.19.11.03", tncfRescisao,
                    Com(Perc(10), [](TnAssiduidade& a) { a.PagarFerias = 2; }), 0},
        TCasoCodigo{"RescisaoRegra1", "05.19.11.03", tncfRescisao,
                    Com(Perc(10), [](TnAssiduidade& a) { a.PagarRescisao = 1; }), 0},
        TCasoCodigo{"RescisaoRegra3SemVencidas", "05.19.11.03", tncfRescisao,
                    Com(Perc(10), [](TnAssiduidade& a) { a.PagarRescisao = 3; }), 0, 6, 0, 1, 0, 600},
        TCasoCodigo{"RescisaoRegra3ComVencidas", "05.19.11.03", tncfRescisao,
                    Com(Perc(10), [](TnAssiduidade& a) { a.PagarRescisao = 3; }), 300, 6, 0, 1, 600, 0},
        TCasoCodigo{"RescisaoRegra4ComProporcionais", "05.19.11.03", tncfRescisao,
                    Com(Perc(10), [](TnAssiduidade& a) { a.PagarRescisao = 4; }), 300, 6, 0, 1, 0, 600},
        TCasoCodigo{"SeisMesesDeServico", "04.02.11.03", tncfDecTerSal,
                    Com(Perc(10),
                        [](TnAssiduidade& a) {
                          a.LimitarTempoServico = true;
                          a.MesTempoServ = 6;
                        }),
                    300, 6, 10, 1},
        TCasoCodigo{"CincoMesesDeServico", "04.02.11.03", tncfDecTerSal,
                    Com(Perc(10),
                        [](TnAssiduidade& a) {
                          a.LimitarTempoServico = true;
                          a.MesTempoServ = 6;
                        }),
                    0, 6, 1, 2},
        TCasoCodigo{"DecimoTerceiroNaoPago", "04.02.11.03", tncfDecTerSal,
                    Com(Perc(10), [](TnAssiduidade& a) { a.PagarDecTerceiro = false; }), 0},
        TCasoCodigo{"SemLimite", "03.01.11.03", tncfFerias, Perc(10), 300},
        TCasoCodigo{"LimiteNoDecimoTerceiro", "04.02.11.03", tncfDecTerSal,
                    Com(Perc(10), [](TnAssiduidade& a) { a.LimiteValor = 120; }), 120},
        // The 13th advance outside December: the ceiling by the advance percentage.
        TCasoCodigo{"LimiteDoAdiantamento13", "04.01.11.03", tncfDecTerAdiant,
                    Com(Perc(10), [](TnAssiduidade& a) { a.LimiteValor = 100; }), 50},
        TCasoCodigo{"AdiantamentoEmDezembro", "04.01.11.03", tncfDecTerAdiant, Perc(10), 0, 12},
        TCasoCodigo{"PercentualVenceHoras", "03.01.11.03", tncfFerias,
                    Com(Perc(10), [](TnAssiduidade& a) { a.RefHoras = 120; }), 300},
        TCasoCodigo{"DiasComAdmissaoNoMes", "03.01.11.03", tncfFerias,
                    Com(TnAssiduidade{}, [](TnAssiduidade& a) { a.RefDia = 3; }), 3.0 * 3000 / 30 / 30 * 20,
                    6, 10, 6}),
    [](const auto& i) { return std::string(i.param.Nome); });

// The annual total over the days of maternity leave: without days it
// cannot be worked out.
TEST_F(Procedimento010, LicencaSemDiasFalha) {
  TnAssiduidade a = Perc(10);
  TmoxOProced070::SetRegrasAssiduidade(std::make_shared<TRegrasFalsas>(a));
  THarnessProcedimento h(tncfDecTerSal, pl::EncodeDate(2024, 11, 1));
  h.c.FCodigoAssiduidade = 3;
  h.c.FAuxMatern = 1;
  h.Funcionario({{15, true}});
  h.Evento(kEvento, "04.07.11.03", 10, 2);
  h.Total(kEvento, kTipoValores, 3000);
  EXPECT_THROW(h.Executar(kEvento), std::exception);
  h.c.FDiasLicMatProrrog = 60;
  EXPECT_NO_THROW(h.Executar(kEvento));
  TmoxOProced070::SetRegrasAssiduidade(nullptr);
}

// The service months follow the settings of the employee's own annuity
// table (the company's here); without a table, calendar months with no leave
// test. Admitted on 10 January, DF 30 June, at least 6 months.
TEST_F(Procedimento010, MesesDeServicoPelaTabelaDoFuncionario) {
  TnAssiduidade a = Perc(10);
  a.LimitarTempoServico = true;
  a.MesTempoServ = 6;
  TmoxOProced070::SetRegrasAssiduidade(std::make_shared<TRegrasFalsas>(a));
  const struct {
    const char* Nome;
    int Tabela;
    const char* Cons;
    const char* TempoServico;
    double Valor;
  } casos[] = {{"sem tabela: licença não conta", 0, "", "", 300},
               {"mês anterior", 4, "2", "0", 0},
               {"licença interrompe", 4, "1", "1", 0},
               {"licença não interrompe", 4, "1", "0", 300}};
  for (const auto& k : casos) {
    THarnessProcedimento h(tncfDecTerSal, pl::EncodeDate(2024, 6, 1));
    h.c.FCodigoAssiduidade = 3;
    h.c.FDataAdmFunc = pl::EncodeDate(2024, 1, 10);
    h.Funcionario({{4, pl::Variant::FromDate(h.c.FDataAdmFunc)}, {15, true}});
    h.CfgEmpresa({{23, k.Tabela}});
    h.c.curTabelaAnuidade = teste_container::Cursor(
        {{"CODIGOANUIDADE"}, {"CONSANUIDADE", pl::ftString}, {"TEMPOSERVICO", pl::ftString}},
        {{4, std::string(k.Cons), std::string(k.TempoServico)}}, "CODIGOANUIDADE");
    // A leave not counted as service over the whole of March.
    h.c.FcurAfastTempoServ =
        THarnessProcedimento::CursorPosicional(7,
                                               {{{2, pl::Variant::FromDate(pl::EncodeDate(2024, 3, 1))},
                                                 {3, pl::Variant::FromDate(pl::EncodeDate(2024, 3, 31))},
                                                 {6, std::string("0")}}},
                                               true);
    h.Evento(kEvento, "04.02.11.03", 10, 2);
    h.Total(kEvento, kTipoValores, 3000);
    EXPECT_NEAR(h.Executar(kEvento).Valor, k.Valor, 1e-9) << k.Nome;
  }
  TmoxOProced070::SetRegrasAssiduidade(nullptr);
}

}  // namespace
