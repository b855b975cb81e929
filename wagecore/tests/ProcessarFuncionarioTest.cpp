// One record of the employee loop: the histories a calculation needs, the
// payment date of the organogram, the four paths (tax recalculation,
// integration of a termination or of intermittent work, the normal
// calculation), the skips of the salary advance, and the clean-up that runs
// also when the record fails.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "platform/core/DateUtils.h"
#include "platform/data/ClientDataSet.h"
#include "platform/ui/Aviso.h"
#include "wagecore/calculation-input/CalculoContainer.h"
#include "wagecore/tests/CalculoPassosApoio.h"
#include "wagecore/tests/ContainerTesteApoio.h"

namespace {

using pl::EncodeDate;
using teste_container::D;
using teste_passos::TCalculoPassos;

constexpr int kEmp = 1;
constexpr int kFunc = 7;

// Employee 7 of company 1, monthly run of March 2024, with every history.
class ProcessarFuncionario : public ::testing::Test {
 protected:
  void SetUp() override {
    TCalculoContainer& c = calc.Container();
    // What a case before may have left.
    c.FcurAfastamento.reset();
    c.curCalculoEventoRecalcImp.reset();
    c.FOpcoesFiltroImpostos = 0;
    c.FEmpresaTemProcessos = false;
    calc.falhar.clear();
    calc.temEventoFeriasNoFixoVar = false;
    c.FCodigoTipoCalc = tncfNormal;
    c.FCodigoPerCalc = 3;
    c.FCompet = EncodeDate(2024, 3, 1);
    c.FDataInicial = EncodeDate(2024, 3, 1);
    c.FDataFinal = EncodeDate(2024, 3, 31);
    c.FCodigoEmpresa = kEmp;
    c.FUltCodigoEmpresa = kEmp;  // no company change unless a test asks
    calc.FDataPgtoOriginal = EncodeDate(2024, 3, 29);
    calc.FDataPgtoDiretOriginal = EncodeDate(2024, 3, 25);
    Funcionario({});
    c.FcurFuncLocal = teste_container::Cursor(
        {{"CODIGOEMPRESA"}, {"CODIGOFUNCCONTR"}, {"DATATRANSF", pl::ftDate}, {"CODIGOESTAB"}, {"CLASSIFORGAN"}},
        {{kEmp, kFunc, D(EncodeDate(2020, 1, 1)), 2, 5}, {kEmp, kFunc, D(EncodeDate(2025, 6, 1)), 9, 9}});
    std::vector<teste_container::TColuna> tc;
    for (int i = 0; i < 13; ++i) tc.push_back({"C" + std::to_string(i), i == 1 || i == 12 ? pl::ftString : pl::ftInteger});
    std::vector<pl::Variant> linhaTc(13, pl::Variant(0));
    linhaTc[0] = 1;
    linhaTc[1] = "01";
    linhaTc[12] = "";
    c.FcurTipoContrato = teste_container::Cursor(tc, {linhaTc});
    auto historico = [] {
      return teste_container::Cursor({{"CODIGOEMPRESA"}, {"CODIGOFUNCCONTR"}, {"TIPOSALARIO"}}, {{kEmp, kFunc, 1}});
    };
    c.FcurFuncCargo = historico();
    c.FcurFuncSalario = historico();
    c.FcurFuncSalarioSemReducao = historico();
    c.FcurFuncEscala = teste_container::Cursor(
        {{"CODIGOEMPRESA"}, {"CODIGOFUNCCONTR"}, {"DATAINICIAL", pl::ftDate}, {"CODIGOESCALA"}},
        {{kEmp, kFunc, D(EncodeDate(2020, 1, 1)), 4}, {kEmp, kFunc, D(EncodeDate(2024, 3, 10)), 5}});
    c.FcurEscala = teste_container::Cursor({{"CODIGOESCALA"}, {"C1"}, {"C2"}, {"C3"}, {"CARGADIARIA"}},
                                           {{4, 0, 0, 0, 440}, {5, 0, 0, 0, 480}});
  }

  struct TFunc {
    int categoria = 101;
    std::string tipoContr = "01";
    pl::TDateTime dataAdm = EncodeDate(2020, 1, 1);
    pl::TDateTime dataDem = 0;
    int recebeAdto = 1;
  };
  void Funcionario(const TFunc& f) {
    calc.Container().FcurFuncionario = teste_container::Cursor(
        {{"ORDEMCALCULO"},
         {"CODIGOEMPRESA"},
         {"CODIGOFUNCCONTR"},
         {"CODIGOSIND"},
         {"DATAADM", pl::ftDate},
         {"DATADEM", pl::ftDate},
         {"CODIGOTIPOCONTR"},
         {"CATEGORIA"},
         {"DIACONTREXP"},
         {"DIAPRORROGCONTREXP"},
         {"RECEBEADTO"},
         {"DATAPGTORESCCOMPL", pl::ftDate},
         {"TIPOCONTR", pl::ftString},
         {"CODIGOSEGURO"},
         {"CODIGOSEGUROPROP"},
         {"CATEGESOCIAL"}},
        {{0, kEmp, kFunc, 0, D(f.dataAdm), f.dataDem == 0 ? pl::Variant() : D(f.dataDem), 1, 1, 45, 45,
          f.recebeAdto, pl::Variant(), f.tipoContr, 0, 0, f.categoria}});
  }
  // Organogram of establishment 2, classification 5, with the payment days.
  void Organograma(int diaMensal, int diaAdto = 0) {
    std::vector<teste_container::TColuna> col;
    for (int i = 0; i < 12; ++i) col.push_back({"C" + std::to_string(i)});
    std::vector<pl::Variant> l(12, pl::Variant(0));
    l[0] = kEmp;
    l[1] = 2;
    l[2] = 5;
    l[7] = diaMensal;
    l[8] = diaAdto;
    calc.Container().FcurOrganograma = teste_container::Cursor(col, {l});
  }
  std::string Erro() {
    try {
      calc.ProcessarFuncionario();
    } catch (const std::exception& e) {
      return e.what();
    }
    return {};
  }

  TCalculoPassos calc;
};

TEST_F(ProcessarFuncionario, CalculoNormalNaOrdemDosPassos) {
  EXPECT_EQ(Erro(), "");
  const std::vector<std::string> esperado = {
      "CarregarCursorParaDissidioColetivo",
      "ValidarConfiguracaoAnuidadeEmpresa",
      "SetarReciboFeriasContratoVerdeAmarelo",
      "AjustarDataPgtoIntermitente",
      "AjustarSetRangeFuncExcecaoQuebraCaixa",
      "AjustarSetRangeQuebraCaixaEmpresa",
      "AjustarTabelaIRRF",
      "CarregarEventoIntermitMovim",
      "PegarDataPgtoRescComplSeDentroPeriodo",
      "ExecutarOutrosSQL",
      "SQLCalculoEvento",
      "VerificarCalcularAvos13",
      "ValidarContratoVerdeAmareloTemDireitoAvo13EFerias",
      "ControlaPerdaPeriodoAquisitivoPorFaltas",
      "ExecutarEventosGravarNormal com",
      "GravarPlanoSaude",
      "NotificarCriticaFuncOutroCont",
      "NotificarFuncionariosComReciboUmTercoAberto",
      "NotificarSeUsuarioAdmitidoTemInformacaoRateio",
      "NotificarFuncRateioComPercentualDiferentede100",
      "ExecutarNotificacoesCalculo",
      "LimpaListaEventoRateio",
  };
  EXPECT_EQ(calc.passos, esperado);
  const TCalculoContainer& c = calc.Container();
  EXPECT_EQ(c.FCodigoFuncContr, kFunc);
  EXPECT_EQ(calc.FCodigoEstab, 2);  // the location in force at the period's end
  EXPECT_EQ(c.FCargaDiaria, 480);   // the schedule of 10 March
  EXPECT_EQ(c.FDataPgto, calc.FDataPgtoOriginal);  // no organogram row
}

TEST_F(ProcessarFuncionario, TrocaDeEmpresaPreparaAEmpresaAntes) {
  calc.Container().FUltCodigoEmpresa = 0;
  EXPECT_EQ(Erro(), "");
  const std::vector<std::string> empresa = {
      "PegarCompetPeriodoCalcAgrupador", "CarregarCursorPerCalculoDissidio", "ExecutarSQLVerificandoConfiguracaoEmpresa",
      "ConfiguraPeriododeCalculo",       "CarregarSQLPorEmpresa",            "AjustarDataPgtoEmpresa",
      "ZerarAcumuladorPis",              "ListarCadastrosPreLiminar"};
  ASSERT_GE(calc.passos.size(), empresa.size());
  EXPECT_EQ(std::vector<std::string>(calc.passos.begin(), calc.passos.begin() + empresa.size()), empresa);
  EXPECT_EQ(calc.Container().FCodigoEmpresa, kEmp);
}

TEST_F(ProcessarFuncionario, HistoricoQueFaltaParaOFuncionario) {
  struct Caso {
    const char* cursor;
    const char* mensagem;
  };
  const Caso casos[] = {
      {"curFuncLocal", "Funcionários sem histórico de local/filial!"},
      {"curTipoContrato", "Funcionário sem contrato cadastrado"},
      {"curFuncCargo", "Funcionários sem histórico de cargo!"},
      {"curFuncSalario", "Funcionários sem histórico de salário!"},
      {"curFuncSalarioSemReducao", "Funcionários sem histórico de salário sem Redução!"},
      {"curFuncEscala", "Funcionários sem histórico de escala!"},
  };
  for (const auto& caso : casos) {
    SetUp();
    calc.passos.clear();
    calc.Container().Cursor(caso.cursor)->EmptyDataSet();
    calc.Container().FCalculouExcecaoMedia = true;
    EXPECT_EQ(Erro(), caso.mensagem) << caso.cursor;
    // Nothing calculated, and the clean-up ran.
    EXPECT_FALSE(calc.Houve("ExecutarEventosGravarNormal com")) << caso.cursor;
    EXPECT_EQ(calc.passos.back(), "LimpaListaEventoRateio") << caso.cursor;
    EXPECT_FALSE(calc.Container().FCalculouExcecaoMedia) << caso.cursor;
  }
}

TEST_F(ProcessarFuncionario, DecimoTerceiroJaCalculadoEReciboDeFeriasQueFalta) {
  TCalculoContainer& c = calc.Container();
  c.FCodigoTipoCalc = tncfDecTerSal;
  c.FcurFunc13 = teste_container::Cursor({{"CODIGOEMPRESA"}, {"CODIGOFUNCCONTR"}, {"CODIGOPERCALCULO"}},
                                         {{kEmp, kFunc, 14}});
  EXPECT_EQ(Erro(),
            "Funcionário já possui 13º Salário calculado em mês diferente de dezembro, Período de Cálculo : 14.");

  c.FCodigoTipoCalc = tncfFerias;
  c.FSeqReciboFerias = 2;
  std::vector<teste_container::TColuna> col;
  for (int i = 0; i < 18; ++i)
    col.push_back({"C" + std::to_string(i), i == 4 || i == 5 || i == 9 || i == 14 || i == 16 ? pl::ftDate : pl::ftInteger});
  auto recibo = [&](int seq, pl::TDateTime inicio) {
    std::vector<pl::Variant> l(18, pl::Variant(0));
    l[0] = kEmp;
    l[1] = kFunc;
    l[4] = D(inicio);
    l[5] = D(EncodeDate(2023, 1, 10));
    l[6] = seq;
    l[9] = D(inicio + 19);
    l[14] = D(inicio - 2);
    l[16] = D(EncodeDate(2024, 1, 9));
    return l;
  };
  c.curReciboFerias = teste_container::Cursor(col, {recibo(1, EncodeDate(2024, 4, 8))});
  EXPECT_EQ(Erro(), "Funcionário sem Recibo de Férias");

  // With the receipt of the run's sequence the period is the receipt's.
  c.curReciboFerias =
      teste_container::Cursor(col, {recibo(1, EncodeDate(2024, 4, 8)), recibo(2, EncodeDate(2024, 5, 6))});
  EXPECT_EQ(Erro(), "");
  EXPECT_EQ(c.FCompet, EncodeDate(2024, 5, 1));
  EXPECT_EQ(c.FDataInicial, EncodeDate(2024, 5, 6));
  EXPECT_EQ(c.FDataFinal, EncodeDate(2024, 5, 25));
  EXPECT_EQ(c.FDataPgto, EncodeDate(2024, 5, 4));
  EXPECT_EQ(c.FDataInicioPerAquis, EncodeDate(2023, 1, 10));
  EXPECT_TRUE(calc.Houve("SQLFeriasMovim"));
}

TEST_F(ProcessarFuncionario, DataDePagamentoDoOrganograma) {
  struct Caso {
    int tipo;
    pl::TDateTime compet;
    int dia;
    pl::TDateTime esperado;
  };
  const Caso casos[] = {
      // Monthly pay day below 16: the next month, on a working day.
      {tncfNormal, EncodeDate(2024, 3, 1), 10, EncodeDate(2024, 4, 10)},
      {tncfNormal, EncodeDate(2024, 7, 1), 10, EncodeDate(2024, 8, 9)},    // 10 Aug 2024 is a Saturday
      {tncfNormal, EncodeDate(2024, 12, 1), 5, EncodeDate(2025, 1, 3)},    // 5 Jan 2025 is a Sunday
      // From the 16th on: the same month; past its end, its last day.
      {tncfNormal, EncodeDate(2024, 4, 1), 31, EncodeDate(2024, 4, 30)},
      {tncfNormal, EncodeDate(2024, 6, 1), 31, EncodeDate(2024, 6, 28)},   // 30 Jun 2024 is a Sunday
      {tncfNormal, EncodeDate(2024, 2, 1), 30, EncodeDate(2024, 2, 29)},
      // No day for the kind: the request's date stays.
      {tncfNormal, EncodeDate(2024, 3, 1), 0, EncodeDate(2024, 3, 29)},
      {tncfFolhaCompl, EncodeDate(2024, 3, 1), 10, EncodeDate(2024, 3, 29)},
  };
  for (const auto& caso : casos) {
    TCalculoContainer& c = calc.Container();
    c.FCodigoTipoCalc = caso.tipo;
    c.FCompet = caso.compet;
    c.FDataInicial = caso.compet;
    c.FDataFinal = pl::EndOfTheMonth(caso.compet);
    Organograma(caso.dia);
    EXPECT_EQ(Erro(), "");
    EXPECT_EQ(c.FDataPgto, caso.esperado) << pl::DateToStr(caso.compet) << " dia " << caso.dia;
  }

  // Directors take the directors' date.
  Funcionario({.tipoContr = "04"});
  Organograma(10);
  EXPECT_EQ(Erro(), "");
  EXPECT_EQ(calc.Container().FDataPgto, calc.FDataPgtoDiretOriginal);
}

TEST_F(ProcessarFuncionario, CaminhoPeloTipoEPeloContrato) {
  struct Caso {
    const char* nome;
    int tipo;
    TFunc func;
    bool recalculoComEventos;
    std::vector<std::string> esperados;  // present
    std::vector<std::string> ausentes;
  };
  const pl::TDateTime demitido = EncodeDate(2024, 3, 15);
  const std::vector<Caso> casos = {
      {"demitido no mensal: integra a rescisão",
       tncfNormal,
       {.dataDem = demitido},
       false,
       {"IntegrarRescisao", "GravarPlanoSaude", "ExecutarNotificacoesCalculo"},
       {"ExecutarEventosGravarNormal com", "SQLCalculoEvento"}},
      {"demitido no 13º: calcula",
       tncfDecTerSal,
       {.dataDem = demitido},
       false,
       {"ExecutarEventosGravarNormal com"},
       {"IntegrarRescisao"}},
      {"demitido depois do período: calcula",
       tncfNormal,
       {.dataDem = EncodeDate(2024, 4, 2)},
       false,
       {"ExecutarEventosGravarNormal com"},
       {"IntegrarRescisao"}},
      {"intermitente no mensal: integra as convocações",
       tncfNormal,
       {.categoria = 111},
       false,
       {"IntegrarIntermitente", "GravarPlanoSaude"},
       {"ExecutarEventosGravarNormal com"}},
      {"recálculo de impostos com eventos",
       tncfNormal,
       {},
       true,
       {"ExecutarOutrosSQL", "SQLCalculoEvento", "SQLFuncExcecao", "ExecutarEventosGravarRecalculo com",
        "GravarPlanoSaude"},
       {"ExecutarEventosGravarNormal com"}},
      // (terminations read the acquisition periods from the database: their
      // path is not in this in-memory table)
  };
  for (const auto& caso : casos) {
    SetUp();
    calc.passos.clear();
    TCalculoContainer& c = calc.Container();
    c.FCodigoTipoCalc = caso.tipo;
    Funcionario(caso.func);
    if (caso.recalculoComEventos) {
      c.FOpcoesFiltroImpostos = 1;
      c.curCalculoEventoRecalcImp =
          teste_container::Cursor({{"CODIGOEMPRESA"}, {"CODIGOFUNCCONTR"}}, {{kEmp, kFunc}});
    }
    EXPECT_EQ(Erro(), "") << caso.nome;
    for (const auto& p : caso.esperados) EXPECT_TRUE(calc.Houve(p)) << caso.nome << ": " << p;
    for (const auto& p : caso.ausentes) EXPECT_FALSE(calc.Houve(p)) << caso.nome << ": " << p;
    EXPECT_EQ(calc.passos.back(), "LimpaListaEventoRateio") << caso.nome;
  }
}

TEST_F(ProcessarFuncionario, PulosSemTailNemEventos) {
  struct Caso {
    const char* nome;
    int tipo;
    TFunc func;
    bool afastado;
    bool recalculoSemEventos;
  };
  const std::vector<Caso> casos = {
      {"adiantamento, não recebe", tncfAdiantSal, {.recebeAdto = 3}, false, false},
      {"adiantamento, admitido no mês", tncfAdiantSal, {.dataAdm = EncodeDate(2024, 3, 4), .recebeAdto = 2}, false, false},
      {"adiantamento, em experiência", tncfAdiantSal, {.dataAdm = EncodeDate(2024, 2, 1), .recebeAdto = 4}, false, false},
      {"adiantamento, afastado", tncfAdiantSal, {}, true, false},
      {"recálculo sem eventos gravados", tncfNormal, {}, false, true},
  };
  for (const auto& caso : casos) {
    SetUp();
    calc.passos.clear();
    TCalculoContainer& c = calc.Container();
    c.FCodigoTipoCalc = caso.tipo;
    Funcionario(caso.func);
    if (caso.afastado) {
      std::vector<teste_container::TColuna> col;
      for (int i = 0; i < 20; ++i)
        col.push_back({"C" + std::to_string(i), i == 2 || i == 8 ? pl::ftDate : i == 19 ? pl::ftString : pl::ftInteger});
      std::vector<pl::Variant> l(20, pl::Variant(0));
      l[0] = kEmp;
      l[1] = kFunc;
      l[2] = D(EncodeDate(2024, 3, 10));
      l[8] = pl::Variant();  // no end
      l[19] = "0";           // does not pay the advance
      c.FcurAfastamento = teste_container::Cursor(col, {l});
    }
    if (caso.recalculoSemEventos) c.FOpcoesFiltroImpostos = 1;
    EXPECT_EQ(Erro(), "") << caso.nome;
    EXPECT_FALSE(calc.Houve("ExecutarEventosGravarNormal com")) << caso.nome;
    EXPECT_FALSE(calc.Houve("ExecutarEventosGravarRecalculo com")) << caso.nome;
    EXPECT_FALSE(calc.Houve("GravarPlanoSaude")) << caso.nome;
    EXPECT_EQ(calc.passos.back(), "LimpaListaEventoRateio") << caso.nome;
  }
  // The same advance with the leave paying it, or an employee out of
  // experience, is calculated.
  SetUp();
  calc.passos.clear();
  calc.Container().FCodigoTipoCalc = tncfAdiantSal;
  Funcionario({.dataAdm = EncodeDate(2023, 2, 1), .recebeAdto = 4});
  EXPECT_EQ(Erro(), "");
  EXPECT_TRUE(calc.Houve("ExecutarEventosGravarNormal com"));
}

TEST_F(ProcessarFuncionario, ProcessosJudiciaisCalculamDuasVezes) {
  TCalculoContainer& c = calc.Container();
  c.FEmpresaTemProcessos = true;
  EXPECT_EQ(Erro(), "");
  const int sem = calc.Posicao("ExecutarEventosGravarNormal sem");
  const int com = calc.Posicao("ExecutarEventosGravarNormal com");
  ASSERT_GE(sem, 0);
  EXPECT_EQ(com, sem + 1);

  // A salary advance has no such second pass.
  SetUp();
  calc.passos.clear();
  c.FEmpresaTemProcessos = true;
  c.FCodigoTipoCalc = tncfAdiantSal;
  EXPECT_EQ(Erro(), "");
  EXPECT_FALSE(calc.Houve("ExecutarEventosGravarNormal sem"));
  EXPECT_TRUE(calc.Houve("ExecutarEventosGravarNormal com"));
}

TEST_F(ProcessarFuncionario, FalhaDaIntegracaoLevaOPrefixo) {
  Funcionario({.dataDem = EncodeDate(2024, 3, 15)});
  calc.falhar["IntegrarRescisao"] = "sem eventos de rescisão";
  EXPECT_EQ(Erro(), "Integração rescisão com cálculo, erro: \r\nsem eventos de rescisão");
  EXPECT_EQ(calc.passos.back(), "LimpaListaEventoRateio");

  SetUp();
  calc.passos.clear();
  Funcionario({.categoria = 111});
  calc.falhar["IntegrarIntermitente"] = "convocação sem recibo";
  EXPECT_EQ(Erro(), "Integração Intermitente com cálculo, erro: \r\nconvocação sem recibo");
}

TEST_F(ProcessarFuncionario, FeriasLancadasNoFixoViramInconsistencia) {
  TCalculoContainer& c = calc.Container();
  c.FCodigoTipoCalc = tncfFeriasColet;
  c.FSeqReciboFerias = 1;
  calc.temEventoFeriasNoFixoVar = true;
  Erro();  // the missing receipt stops it later; the notice is already there
  ASSERT_NE(c.FGerenteAviso, nullptr);
  EXPECT_NE(c.FGerenteAviso->ParaTexto().find("Existem eventos de férias lançados nos eventos Fixos ou Variáveis"),
            std::string::npos);
}

}  // namespace

// ---- The salary advance of the competence, discounted or stopped ---------------------------

namespace {

// Earlier results of employee 7: one row per (structure, event, competence,
// value, calculation type).
struct TLinhaAnterior {
  const char* estrutura;
  int evento;
  pl::TDateTime compet;
  double valor;
  int tipoCalc;
};

std::unique_ptr<pl::TnClientDataSet> Anteriores(const std::vector<TLinhaAnterior>& linhas) {
  std::vector<std::vector<pl::Variant>> l;
  for (const auto& x : linhas) l.push_back({x.estrutura, x.evento, D(x.compet), x.valor, x.tipoCalc});
  return teste_container::Cursor({{"CodigoEstrut", pl::ftString},
                                  {"CodigoEvento"},
                                  {"Compet", pl::ftDate},
                                  {"ValorEvento", pl::ftFloat},
                                  {"CodigoTipoCalc"}},
                                 l);
}

struct TCasoAdiantamento {
  const char* nome;
  int tipoCalc;                              // of the run
  std::vector<TLinhaAnterior> anteriores;    // earlier results of the employee
  std::set<std::string> estruturasMensal;    // monthly payroll's events in use
  const char* erro;                          // part of the message, "" when it goes on
};

const pl::TDateTime kMarco = EncodeDate(2024, 3, 1);
const pl::TDateTime kFevereiro = EncodeDate(2024, 2, 1);

}  // namespace

TEST_F(ProcessarFuncionario, AdiantamentoDaCompetenciaSemEventoDeDescontoParaOContrato) {
  const std::string semDesconto =
      "Contrato 7 da empresa 1: recebeu adiantamento na competência 03/2024 (evento 100, 1000,00), mas a folha "
      "mensal da empresa não tem evento de desconto do adiantamento salarial (estrutura 01.02.02, valor bruto, ou "
      "01.02.03, valor líquido). O cálculo do contrato foi interrompido para não pagar o adiantamento de novo; "
      "cadastre o evento de desconto na folha mensal (tipo de cálculo 1) e na empresa.";
  const std::string porVales = "desconto do adiantamento por vales (estrutura 01.02.06)";
  const TCasoAdiantamento casos[] = {
      {"adiantamento sem desconto", tncfNormal, {{"01.02.01.01", 100, kMarco, 1000, tncfAdiantSal}}, {},
       semDesconto.c_str()},
      // Only the IRRF of the advance is discounted: the advance itself is not.
      {"dois adiantamentos somados, só o IRRF descontado", tncfNormal,
       {{"01.02.01.01", 100, kMarco, 600, tncfAdiantSal}, {"01.02.01.01", 100, kMarco, 400, tncfAdiantSal}},
       {"01.02.04.01"}, semDesconto.c_str()},
      {"desconto bruto", tncfNormal, {{"01.02.01.01", 100, kMarco, 1000, tncfAdiantSal}}, {"01.02.02.01"}, ""},
      {"desconto líquido", tncfNormal, {{"01.02.01.01", 100, kMarco, 1000, tncfAdiantSal}}, {"01.02.03"}, ""},
      {"adiantamento de outro mês", tncfNormal, {{"01.02.01.01", 100, kFevereiro, 1000, tncfAdiantSal}}, {}, ""},
      {"linha de outro tipo de cálculo", tncfNormal, {{"01.02.01.01", 100, kMarco, 1000, tncfNormal}}, {}, ""},
      {"adiantamento zero", tncfNormal, {{"01.02.01.01", 100, kMarco, 0, tncfAdiantSal}}, {}, ""},
      {"execução de férias", tncfFerias, {{"01.02.01.01", 100, kMarco, 1000, tncfAdiantSal}}, {}, ""},
      {"vale sem desconto por vales", tncfNormal, {{"01.02.05.01", 105, kMarco, 250, tncfAdiantSal}},
       {"01.02.02.01"}, porVales.c_str()},
      {"vale com desconto por vales", tncfNormal, {{"01.02.05.01", 105, kMarco, 250, tncfAdiantSal}},
       {"01.02.06.01"}, ""},
  };
  for (const auto& k : casos) {
    SetUp();
    TCalculoContainer& c = calc.Container();
    c.FCodigoTipoCalc = k.tipoCalc;
    c.setCodigoFuncContr(kFunc);
    c.FcurCalculoEvento = Anteriores(k.anteriores);
    calc.estruturasFolhaMensal = k.estruturasMensal;
    std::string erro;
    try {
      calc.ValidarDescontoAdiantamento();
    } catch (const std::exception& e) {
      erro = e.what();
    }
    const std::string esperado = k.erro;
    if (esperado.empty() || esperado == semDesconto)
      EXPECT_EQ(erro, esperado) << k.nome;
    else
      EXPECT_NE(erro.find(esperado), std::string::npos) << k.nome << ": " << erro;
  }
}

// A termination that pays the 13th proportionally discounts the 13th's
// advance paid in the year (Lei 4.749/1965 art. 3): without an event of the
// discount (structure 04.01.01.02) that the termination calculates, the
// contract stops, as the monthly payroll does for the salary advance. A
// complementary termination takes the termination's events; a termination
// after the whole 13th ("Complem") has nothing to discount.
TEST_F(ProcessarFuncionario, RescisaoComAdiantamentoDo13SemEventoDeDesconto) {
  const pl::TDateTime nov = EncodeDate(2025, 11, 1), dez = EncodeDate(2025, 12, 1);
  const std::string semDesconto =
      "Contrato 7 da empresa 1: recebeu o adiantamento do 13º salário em 2025 (evento 300 \"Adiantamento "
      "13º Salário\", 1800,00), mas a rescisão não tem evento de desconto do adiantamento do 13º salário "
      "(estrutura 04.01.01.02). O cálculo do contrato foi interrompido para não pagar o adiantamento de "
      "novo; cadastre o evento de desconto na rescisão (tipo de cálculo 60).";
  struct TCaso {
    const char* nome;
    int tipoCalc;
    const char* rescisao13;
    std::vector<TLinhaAnterior> anteriores;
    std::vector<std::vector<pl::Variant>> tiposDoDesconto;  // (event 320, calculation type)
    bool reciboFerias;
    std::string erro;
  };
  const std::vector<TLinhaAnterior> adto = {{"04.01.01.01", 300, nov, 1800, tncfDecTerAdiant}};
  const TCaso casos[] = {
      {"sem evento de desconto", tncfRescisao, "Proporc", adto, {}, false, semDesconto},
      {"desconto só no 13º salário", tncfRescisao, "Proporc", adto, {{320, 21}}, false, semDesconto},
      {"desconto na rescisão", tncfRescisao, "Proporc", adto, {{320, 21}, {320, 60}}, false, ""},
      {"complementar com o desconto da rescisão", tncfRescisaoCompl, "Proporc", adto, {{320, 60}}, false, ""},
      {"complementar sem desconto", tncfRescisaoCompl, "Proporc", adto, {{320, 21}}, false, semDesconto},
      {"13º integral já pago no ano", tncfRescisao, "Complem", adto, {}, false, ""},
      {"adiantamento do ano anterior", tncfRescisao, "Proporc",
       {{"04.01.01.01", 300, EncodeDate(2024, 11, 1), 1800, tncfDecTerAdiant}}, {}, false, ""},
      {"adiantamento zero", tncfRescisao, "Proporc", {{"04.01.01.01", 300, nov, 0, tncfDecTerAdiant}}, {}, false,
       ""},
      {"recálculo dos recibos de férias da rescisão", tncfRescisao, "Proporc", adto, {}, true, ""},
      {"folha mensal", tncfNormal, "", adto, {}, false, ""},
  };
  for (const auto& k : casos) {
    SCOPED_TRACE(k.nome);
    SetUp();
    TCalculoContainer& c = calc.Container();
    c.FCodigoTipoCalc = static_cast<std::uint8_t>(k.tipoCalc);
    c.FCompet = dez;
    c.FRescisao13 = k.rescisao13;
    c.FCalculandoReciboFeriasResc = k.reciboFerias;
    c.setCodigoFuncContr(kFunc);
    c.FcurCalculoEvento = Anteriores(k.anteriores);
    c.FCloneCurEvento = teste_container::Cursor(
        {{"CODIGOEVENTO"}, {"CODIGOESTRUT", pl::ftString}, {"DESCREVENTO", pl::ftString}},
        {{300, "04.01.01.01", "Adiantamento 13º Salário"},
         {320, "04.01.01.02", "Desconto Adiantamento 13º Salário"}},
        "CODIGOEVENTO");
    c.FcurEventoTipoCalc = teste_container::Cursor({{"CODIGOEVENTO"}, {"CODIGOTIPOCALC"}}, k.tiposDoDesconto,
                                                   "CODIGOEVENTO;CODIGOTIPOCALC");
    std::string erro;
    try {
      calc.ValidarDescontoAdiantamento13Rescisao();
    } catch (const std::exception& e) {
      erro = e.what();
    }
    EXPECT_EQ(erro, k.erro);
  }
}

TEST_F(ProcessarFuncionario, AdiantamentoSemDescontoInterrompeOContratoAntesDosEventos) {
  // The earlier results stand as the run read them (the step that reads
  // them only notes its name here).
  calc.Container().FcurCalculoEvento = Anteriores({{"01.02.01.01", 100, kMarco, 1000, tncfAdiantSal}});
  const std::string erro = Erro();
  EXPECT_NE(erro.find("não tem evento de desconto do adiantamento salarial"), std::string::npos) << erro;
  EXPECT_TRUE(calc.Houve("SQLCalculoEvento"));
  EXPECT_FALSE(calc.Houve("ExecutarEventosGravarNormal com"));
  // With the discount event in use, the contract is calculated.
  SetUp();
  calc.passos.clear();
  calc.Container().FcurCalculoEvento = Anteriores({{"01.02.01.01", 100, kMarco, 1000, tncfAdiantSal}});
  calc.estruturasFolhaMensal = {"01.02.02.01"};
  EXPECT_EQ(Erro(), "");
  EXPECT_TRUE(calc.Houve("ExecutarEventosGravarNormal com"));
}
