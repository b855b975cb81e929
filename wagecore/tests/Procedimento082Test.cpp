#include <gtest/gtest.h>

#include <string>

#include "platform/core/DateUtils.h"
#include "wagecore/tests/support/HarnessProcedimento.h"

namespace {

using pl::EncodeDate;
using teste::THarnessProcedimento;
using teste::TValores;
using teste_container::D;
constexpr int kEvento = 820;

using Procedimento082 = teste::TesteProcedimentos;

void Porte(THarnessProcedimento& h, int porte) {
  h.c.SetPorteEmpresa(porte);
  h.c.FOldCodigoEmpresaPorteEmp = THarnessProcedimento::kEmpresa;
  h.c.FOldDataInicialPorteEmp = h.c.FDataInicial;
}

// An FGTS employee (category 101 unless told) of a contract type with the
// given rates, in a company of size 5.
void Fgts(THarnessProcedimento& h, double perc = 8, double adic = 0, int categoria = 101,
          const std::string& tipoContr = "01") {
  h.TipoContrato({{1, tipoContr}, {5, true}, {6, perc}, {7, adic}});
  h.Funcionario({{19, true}, {46, categoria}});
  Porte(h, 5);
}

// The FGTS accumulator's six amounts.
void AcumuladorFGTS(THarnessProcedimento& h, double base, double refer = 0, double valor = 0, double difBase = 0,
                    double difRefer = 0, double difValor = 0) {
  TDadosEvento& e = h.Calculado(13998, valor, base, refer);
  e.DiferencaBase = difBase;
  e.DiferencaReferencia = difRefer;
  e.DiferencaValor = difValor;
}

struct TRescisao {
  pl::TDateTime Data = EncodeDate(2024, 3, 20);
  int FGTSMesAnt = 1;
  double PercMulta = 0, PercMultaAdic = 0, Saldo = 0;
  bool EmiteGRFC = true, EmiteGRFCOriginal = true;
  int Tipo = 1;
};
void Rescisao(THarnessProcedimento& h, const TRescisao& r) {
  h.c.curRescisao = THarnessProcedimento::CursorPosicional(
      45,
      {{{8, D(r.Data)},
        {10, r.FGTSMesAnt},
        {21, r.PercMulta},
        {22, r.PercMultaAdic},
        {23, r.Saldo},
        {31, std::string(r.EmiteGRFC ? "1" : "0")},
        {41, r.Tipo},
        {44, std::string(r.EmiteGRFCOriginal ? "1" : "0")}}},
      true,
      {{8, "DATARESC"},
       {10, "FGTSMESANT"},
       {21, "PERCMULTAFGTS"},
       {22, "PERCMULTAADICFGTS"},
       {23, "SALDOFGTS"},
       {31, "EMITEGRFC"},
       {41, "TIPORESCISAO"},
       {44, "EMITEGRFCORIGINAL"}});
}

// ---- Rates -----------------------------------------------------------------------------------------

struct TCasoAliquota {
  const char* Nome;
  int Porte;
  int Ano, Mes;
  double Perc, Adic, Base;
  double BaseEsp, ReferenciaEsp, ValorEsp;
};
using Procedimento082Aliquota = teste::TesteProcedimentosCasos<TCasoAliquota>;

TEST_P(Procedimento082Aliquota, DepositoPelaTaxaDoTipoDeContrato) {
  const TCasoAliquota& k = GetParam();
  THarnessProcedimento h(tncfNormal, EncodeDate(k.Ano, k.Mes, 1));
  Fgts(h, k.Perc, k.Adic);
  Porte(h, k.Porte);
  h.Evento(kEvento, "98.01.01.01", 82);
  AcumuladorFGTS(h, k.Base);
  const auto r = h.Executar(kEvento);
  EXPECT_DOUBLE_EQ(r.Base, k.BaseEsp) << k.Nome;
  EXPECT_DOUBLE_EQ(r.Referencia, k.ReferenciaEsp) << k.Nome;
  EXPECT_DOUBLE_EQ(r.Valor, k.ValorEsp) << k.Nome;
}

INSTANTIATE_TEST_SUITE_P(
    Tabela, Procedimento082Aliquota,
    ::testing::Values(
        TCasoAliquota{"porte 5 corta", 5, 2024, 3, 8, 0.5, 1234.59, 1234.59, 8, 98.76},
        TCasoAliquota{"porte 1 arredonda", 1, 2024, 3, 8, 0.5, 1234.59, 1234.59, 8, 98.77},
        TCasoAliquota{"porte 1 até 12/2006 soma o adicional", 1, 2006, 12, 8, 0.5, 1234.59, 1234.59, 8.5,
                      98.77 + 6.17},
        TCasoAliquota{"porte 1 de 01/2007 sem adicional", 1, 2007, 1, 8, 0.5, 1234.59, 1234.59, 8, 98.77},
        TCasoAliquota{"aprendiz 2%", 5, 2024, 3, 2, 0, 1234.59, 1234.59, 2, 24.69},
        TCasoAliquota{"aprendiz 2% porte 1", 1, 2024, 3, 2, 0, 1234.59, 1234.59, 2, 24.69},
        TCasoAliquota{"2500 a 8% porte 5", 5, 2024, 3, 8, 0, 2500, 2500, 8, 200},
        TCasoAliquota{"2500 a 8% porte 1", 1, 2024, 3, 8, 0, 2500, 2500, 8, 200},
        TCasoAliquota{"base arredondada a 2 casas", 5, 2024, 3, 8, 0, 100.005, 100.01, 8, 8},
        // Without a rate the value stays 0, and a value of 0 keeps no base.
        TCasoAliquota{"porte 0", 0, 2024, 3, 8, 0, 1234.59, 0, 0, 0},
        TCasoAliquota{"porte 12", 12, 2024, 3, 8, 0, 1234.59, 0, 0, 0}));

TEST_F(Procedimento082, SemFGTSNaoHaResultado) {
  for (int caso = 0; caso < 2; ++caso) {
    THarnessProcedimento h;
    Fgts(h);
    if (caso == 0) h.TipoContrato({{5, false}, {6, 8.0}});
    if (caso == 1) h.Funcionario({{19, false}});
    h.Evento(kEvento, "98.01.01.01", 82);
    AcumuladorFGTS(h, 1000);
    const auto r = h.Executar(kEvento);
    EXPECT_DOUBLE_EQ(r.Valor, 0) << caso;
    EXPECT_DOUBLE_EQ(r.Base, 0) << caso;
  }
}

TEST_F(Procedimento082, MemoriaDasTaxas) {
  THarnessProcedimento h(tncfNormal, EncodeDate(2006, 12, 1));
  h.Memoria(true);
  Fgts(h, 8, 0.5);
  Porte(h, 1);
  h.Evento(kEvento, "98.01.01.01", 82);
  AcumuladorFGTS(h, 1000);
  const auto r = h.Executar(kEvento);
  EXPECT_NE(r.Memoria.find("Campo Tipo Contrato (% FGTS) + Campo Tipo Contrato (% Adicional FGTS)"),
            std::string::npos)
      << r.Memoria;
  EXPECT_NE(r.Memoria.find("(8 * 1000 / 100) + (0,5 * 1000 / 100)"), std::string::npos) << r.Memoria;
}

// ---- Base by structure -----------------------------------------------------------------------------

struct TCasoEstrutura {
  const char* Nome;
  const char* Estrut;
  int TipoCalc;
  bool EmiteGRFC;
  int Categoria;
  double BaseEsp, ValorEsp;
};
using Procedimento082Estrutura = teste::TesteProcedimentosCasos<TCasoEstrutura>;

// Accumulator: base 1000, 13th 200, vacation 300, notice 400, termination
// 13th 500, 13th of 05.13 600.
TEST_P(Procedimento082Estrutura, BaseDoAcumuladorPelaEstrutura) {
  const TCasoEstrutura& k = GetParam();
  THarnessProcedimento h(k.TipoCalc);
  h.c.FDataPgto = EncodeDate(2024, 3, 28);
  Fgts(h, 8, 0, k.Categoria);
  TRescisao resc;
  resc.EmiteGRFC = k.EmiteGRFC;
  resc.EmiteGRFCOriginal = k.EmiteGRFC;
  Rescisao(h, resc);
  // A calculation under a GRFC has the events of the GRFC structures.
  if (k.EmiteGRFC)
    h.c.FCloneCurEventoEstrut = teste_container::Cursor(
        {{"CODIGOESTRUT", pl::ftString}, {"CODIGOEVENTO"}},
        {{"98.01.10.01", 828}, {"98.01.11.01", 829}, {"98.01.14.01", 830}}, "CODIGOESTRUT");
  h.Evento(kEvento, k.Estrut, 82).ValorCalculo = 40;
  AcumuladorFGTS(h, 1000, 200, 300, 400, 500, 600);
  const auto r = h.Executar(kEvento);
  EXPECT_DOUBLE_EQ(r.Base, k.BaseEsp) << k.Nome;
  EXPECT_DOUBLE_EQ(r.Valor, k.ValorEsp) << k.Nome;
}

INSTANTIATE_TEST_SUITE_P(
    Tabela, Procedimento082Estrutura,
    ::testing::Values(
        TCasoEstrutura{"98.01.01 mensal", "98.01.01.01", tncfNormal, false, 101, 1000, 80},
        TCasoEstrutura{"98.01.01 em rescisão com GRFC e evento da 98.01.10: não calcula", "98.01.01.01", tncfRescisao, true, 101, 0, 0},
        TCasoEstrutura{"98.01.10 em rescisão com GRFC", "98.01.10.01", tncfRescisao, true, 101, 1000, 80},
        TCasoEstrutura{"98.01.10 fora da GRFC: não calcula", "98.01.10.01", tncfNormal, false, 101, 0, 0},
        TCasoEstrutura{"98.01.04 13º", "98.01.04.01", tncfNormal, false, 101, 200, 16},
        TCasoEstrutura{"98.01.02 aviso", "98.01.02.01", tncfRescisao, true, 101, 400, 32},
        TCasoEstrutura{"98.01.05 sem GRFC", "98.01.05.01", tncfRescisao, false, 101, 500, 40},
        TCasoEstrutura{"98.01.05 com GRFC e evento da 98.01.11: não calcula", "98.01.05.01", tncfRescisao, true, 101, 0, 0},
        TCasoEstrutura{"98.01.11 com GRFC", "98.01.11.01", tncfRescisao, true, 101, 500, 40},
        TCasoEstrutura{"98.01.14 fora de rescisão", "98.01.14.01", tncfNormal, false, 101, 600, 48},
        // Verde Amarelo with the anticipation agreement: FGTS of base and vacation.
        TCasoEstrutura{"98.01.18 categoria 108", "98.01.18.01", tncfNormal, false, 108, 80 + 24, 41.6},
        TCasoEstrutura{"98.01.18 categoria 101: nada", "98.01.18.01", tncfNormal, false, 101, 0, 0},
        TCasoEstrutura{"98.01.19 categoria 108: FGTS do 13º", "98.01.19.01", tncfNormal, false, 108, 16, 6.4},
        TCasoEstrutura{"98.01.19 categoria 101: nada", "98.01.19.01", tncfNormal, false, 101, 0, 0},
        TCasoEstrutura{"98.01.07 VA com acordo: sem multa", "98.01.07.01", tncfRescisao, true, 108, 0, 0},
        TCasoEstrutura{"98.01.16 fora do tipo 61: nada", "98.01.16.01", tncfNormal, false, 101, 0, 0},
        TCasoEstrutura{"estrutura fora da tabela", "98.01.20.01", tncfNormal, false, 101, 0, 0}));

// The month's deposit is the rate on the month's whole remuneration, cut
// or rounded once (Lei 8.036/1990 art. 15): the salary's FGTS (98.01.01)
// and the vacation's (98.01.03) of one calculation add up to it, the one
// calculated last taking the difference.
// - size 1 rounds: 1,000.06 x 8 % = 80.0048 -> 80.00; 500.06 x 8 % =
//   40.0048 -> 40.00; the month 1,500.12 x 8 % = 120.0096 -> 120.01, so the
//   vacation's FGTS is 40.01 (the parts gave 120.00, a cent short);
// - size 5 cuts: 1,000.09 -> 80.0072 -> 80.00; 500.09 -> 40.0072 -> 40.00;
//   1,500.18 -> 120.0144 -> 120.01: vacation 40.01;
// - apprentice 2 %, size 1: 1,000.30 -> 20.006 -> 20.01; 500.30 -> 10.006 ->
//   10.01; 1,500.60 -> 30.012 -> 30.01: vacation 10.00 (the parts gave a
//   cent more);
// - parts that agree: 1,616.67 -> 129.3336 -> 129.33; 4,311.11 -> 344.8888
//   -> 344.89; 5,927.78 -> 474.2224 -> 474.22: vacation 344.89.
TEST_F(Procedimento082, DepositoDoMesComFeriasArredondadoUmaVez) {
  constexpr int kFerias = 821;
  const struct {
    int Porte;
    double Perc, Salario, Ferias, FGTSSalario, FGTSFerias;
  } casos[] = {{1, 8, 1000.06, 500.06, 80.00, 40.01},
               {5, 8, 1000.09, 500.09, 80.00, 40.01},
               {1, 2, 1000.30, 500.30, 20.01, 10.00},
               {1, 8, 1616.67, 4311.11, 129.33, 344.89}};
  for (const auto& k : casos) {
    SCOPED_TRACE(std::to_string(k.Porte) + " " + std::to_string(k.Salario));
    THarnessProcedimento h(tncfNormal, EncodeDate(2025, 7, 1));
    Fgts(h, k.Perc);
    Porte(h, k.Porte);
    h.Evento(kEvento, "98.01.01.01", 82);
    h.Evento(kFerias, "98.01.03.01", 82);
    AcumuladorFGTS(h, k.Salario, 0, k.Ferias);
    const auto salario = h.Executar(kEvento);
    const auto ferias = h.Executar(kFerias);
    EXPECT_NEAR(salario.Valor, k.FGTSSalario, 1e-9);
    EXPECT_NEAR(ferias.Valor, k.FGTSFerias, 1e-9);
    EXPECT_NEAR(salario.Base, k.Salario, 1e-9);
    EXPECT_NEAR(ferias.Base, k.Ferias, 1e-9);
    // Calculated again (a second pass), the salary's FGTS keeps its value.
    EXPECT_NEAR(h.Executar(kEvento).Valor, k.FGTSSalario, 1e-9);
  }
}

TEST_F(Procedimento082, DissidioNaRescisaoComplementar) {
  THarnessProcedimento h(tncfRescisaoCompl);
  Fgts(h);
  Rescisao(h, {});
  h.Evento(kEvento, "98.01.16.01", 82);
  h.Evento(100, "98.01.01.01", 82);
  h.c.FCloneCurEventoEstrut = THarnessProcedimento::CursorPosicional(
      4, {{{1, 100}, {3, std::string("98.01.01.01")}}, {{1, kEvento}, {3, std::string("98.01.16.01")}}}, false,
      {{1, "CODIGOEVENTO"}, {3, "CODIGOESTRUT"}});
  h.c.FCloneCurEventoEstrut->SetIndexFieldNames("CODIGOESTRUT");
  const auto linha = [](int tipo, double base, double valor) {
    return TValores{{0, tipo}, {1, 1}, {2, 7}, {3, 100}, {4, base}, {6, valor}, {7, D(EncodeDate(2024, 1, 1))}};
  };
  h.c.CurCalculoEventoDissidio = THarnessProcedimento::CursorPosicional(
      8, {linha(2, 1000, 80), linha(3, 500, 40), linha(5, 9000, 720)}, false,
      {{0, "TIPOINTEGRACAO"}, {1, "CODIGOEMPRESA"}, {2, "CODIGOFUNCCONTR"}, {3, "CODIGOEVENTO"}, {4, "BASEEVENTO"},
       {6, "VALOREVENTO"}, {7, "COMPET"}});
  h.c.CurCalculoEventoDissidio->SetIndexFieldNames("TIPOINTEGRACAO;CODIGOEMPRESA;CODIGOFUNCCONTR;CODIGOEVENTO");
  const auto r = h.Executar(kEvento);
  EXPECT_DOUBLE_EQ(r.Base, 1500);
  EXPECT_DOUBLE_EQ(r.Valor, 120);
  // The agreement's deposit goes into the termination's deposits.
  EXPECT_DOUBLE_EQ(h.c.GetEvento(13975)->Valor, 120);
}

// ---- Terminations: deposits -------------------------------------------------------------------------

TEST_F(Procedimento082, FeriasDaRescisaoComGRFCVaoPara980112) {
  THarnessProcedimento h(tncfRescisao);
  Fgts(h);
  Rescisao(h, {});
  h.Evento(kEvento, "98.01.03.01", 82);
  h.Evento(821, "98.01.12.01", 82);
  AcumuladorFGTS(h, 1000, 0, 300);
  const auto ferias = h.Executar(kEvento);
  EXPECT_DOUBLE_EQ(ferias.Valor, 0);
  EXPECT_DOUBLE_EQ(ferias.Base, 0);
  EXPECT_DOUBLE_EQ(h.c.GetEvento(13975)->Valor, 24);
  const auto r = h.Executar(821);
  EXPECT_DOUBLE_EQ(r.Base, 300);
  EXPECT_DOUBLE_EQ(r.Valor, 24);
}

// The notice's deposit goes into the termination's deposits whatever the
// cause (the fine reads them); the vacation deposit moves to "98.01.12"
// only when a GRFC is issued, registered or not (termination type 5).
TEST_F(Procedimento082, DepositosDaRescisaoComESemGRFC) {
  struct TCaso {
    const char* nome;
    bool emite, original;
    bool feriasMovidas;
  };
  const TCaso casos[] = {
      {"GRFC cadastrada da rescisão tipo 5", false, true, true},
      {"com GRFC", true, true, true},
      {"sem GRFC", false, false, false},
  };
  for (const TCaso& k : casos) {
    SCOPED_TRACE(k.nome);
    THarnessProcedimento h(tncfRescisao);
    Fgts(h);
    TRescisao resc;
    resc.EmiteGRFC = k.emite;
    resc.EmiteGRFCOriginal = k.original;
    resc.Tipo = 5;
    Rescisao(h, resc);
    h.Evento(kEvento, "98.01.02.01", 82);
    h.Evento(821, "98.01.03.01", 82);
    AcumuladorFGTS(h, 0, 0, 300, 1234.59);
    EXPECT_DOUBLE_EQ(h.Executar(kEvento).Valor, 98.76);
    TDadosEvento* acum = nullptr;
    ASSERT_TRUE(h.c.GetEvento(13975, acum));
    EXPECT_DOUBLE_EQ(acum->Valor, 98.76);  // the deposit as recorded
    // Vacation 300.00 x 8 % = 24.00, in the deposits too.
    EXPECT_DOUBLE_EQ(h.Executar(821).Valor, k.feriasMovidas ? 0 : 24);
    EXPECT_DOUBLE_EQ(acum->Valor, 98.76 + 24);
  }
}

struct TCasoMesAnterior {
  const char* Nome;
  const char* Estrut;
  int Dia;         // of the termination in March 2024
  int FGTSMesAnt;
  int Pgto13;      // day of March the 13th was paid; 0: no 13th row
  double BaseEsp, ValorEsp;
};
using Procedimento082MesAnterior = teste::TesteProcedimentosCasos<TCasoMesAnterior>;

// Process rows: February 1000 at 80 (+ 5 additional), 13th 500 at 40;
// March's 13th 300 at 24.
TEST_P(Procedimento082MesAnterior, FGTSDoMesAnteriorEDo13) {
  const TCasoMesAnterior& k = GetParam();
  THarnessProcedimento h(tncfRescisao);
  Fgts(h);
  TRescisao resc;
  resc.Data = EncodeDate(2024, 3, k.Dia);
  resc.FGTSMesAnt = k.FGTSMesAnt;
  Rescisao(h, resc);
  const std::map<int, std::string> nomes = {{0, "VALORFGTSNORM"}, {1, "VALORFGTS13"}, {2, "VALORADICFGTSNORM"},
                                            {3, "VALORADICFGTS13"}, {4, "BASEFGTSNORM"}, {5, "BASEFGTS13"},
                                            {6, "CODIGOEMPRESA"}, {7, "COMPET"}};
  h.c.FcurFGTS = THarnessProcedimento::CursorPosicional(
      8,
      {{{0, 80.0}, {1, 40.0}, {2, 5.0}, {3, 0.0}, {4, 1000.0}, {5, 500.0}, {6, 1}, {7, D(EncodeDate(2024, 2, 1))}},
       {{0, 0.0}, {1, 24.0}, {2, 0.0}, {3, 0.0}, {4, 0.0}, {5, 300.0}, {6, 1}, {7, D(EncodeDate(2024, 3, 1))}}},
      false, nomes);
  if (k.Pgto13 != 0)
    h.c.FcurFuncCom13NaCompetRescicao = THarnessProcedimento::CursorPosicional(
        4, {{{2, 21}, {3, D(EncodeDate(2024, 3, k.Pgto13))}}}, true, {{3, "DATAPGTO"}});
  h.Evento(kEvento, k.Estrut, 82);
  const auto r = h.Executar(kEvento);
  EXPECT_DOUBLE_EQ(r.Base, k.BaseEsp) << k.Nome;
  EXPECT_DOUBLE_EQ(r.Valor, k.ValorEsp) << k.Nome;
}

INSTANTIATE_TEST_SUITE_P(
    Tabela, Procedimento082MesAnterior,
    ::testing::Values(
        TCasoMesAnterior{"08 com FGTSMesAnt 1: nada", "98.01.08.01", 20, 1, 0, 0, 0},
        TCasoMesAnterior{"08 com FGTSMesAnt 2: mês anterior", "98.01.08.01", 20, 2, 0, 1000, 85},
        TCasoMesAnterior{"08 antes do dia 8 com 13º pago no mês: nada", "98.01.08.01", 5, 2, 2, 0, 0},
        TCasoMesAnterior{"09 13º pago antes da rescisão", "98.01.09.01", 20, 2, 10, 500, 40},
        TCasoMesAnterior{"09 13º pago depois da rescisão: nada", "98.01.09.01", 20, 2, 25, 0, 0},
        TCasoMesAnterior{"15 no dia 3, FGTSMesAnt 1, sem 13º: nada", "98.01.15.01", 3, 1, 0, 0, 0},
        TCasoMesAnterior{"15 no dia 8: 13º do mês", "98.01.15.01", 8, 1, 0, 300, 24},
        TCasoMesAnterior{"15 no dia 3, FGTSMesAnt 1, 13º pago depois", "98.01.15.01", 3, 1, 10, 300, 24},
        TCasoMesAnterior{"15 no dia 3, FGTSMesAnt 2, com 13º", "98.01.15.01", 3, 2, 1, 300, 24}));

// ---- Terminations: the fine -------------------------------------------------------------------------

struct TCasoMulta {
  const char* Nome;
  int Tipo;
  const char* TipoContr;
  double PercAdic;
  double BaseEsp, ReferenciaEsp, ValorEsp;
  double Saldo = 5000;
};
using Procedimento082Multa = teste::TesteProcedimentosCasos<TCasoMulta>;

// Balance 5000; deposits: value 240, difference value 80 and a negative
// reference of -10 that is not counted.
TEST_P(Procedimento082Multa, MultaSobreSaldoEDepositos) {
  const TCasoMulta& k = GetParam();
  THarnessProcedimento h(tncfRescisao);
  Fgts(h, 8, 0, 101, k.TipoContr);
  TRescisao resc;
  resc.Saldo = k.Saldo;
  resc.PercMulta = 40;
  resc.PercMultaAdic = k.PercAdic;
  resc.Tipo = k.Tipo;
  Rescisao(h, resc);
  h.Evento(kEvento, "98.01.07.01", 82);
  TDadosEvento& acum = h.Calculado(13975, 240, 0, -10);
  acum.DiferencaValor = 80;
  const auto r = h.Executar(kEvento);
  EXPECT_DOUBLE_EQ(r.Base, k.BaseEsp) << k.Nome;
  EXPECT_DOUBLE_EQ(r.Referencia, k.ReferenciaEsp) << k.Nome;
  EXPECT_DOUBLE_EQ(r.Valor, k.ValorEsp) << k.Nome;
}

INSTANTIATE_TEST_SUITE_P(
    Tabela, Procedimento082Multa,
    ::testing::Values(TCasoMulta{"saldo mais depósitos", 1, "01", 0, 5320, 40, 2128},
                      TCasoMulta{"tipo 4: só os depósitos", 4, "01", 0, 320, 40, 128},
                      TCasoMulta{"multa adicional", 1, "01", 10, 5320, 50, 2660},
                      TCasoMulta{"tipo de contrato 06: só a primeira", 1, "06", 10, 5320, 40, 2128},
                      // A money figure, rounded half up to the cent (not cut):
                      // 40 % of 5,320.04 = 2,128.016; of 5,320.01 = 2,128.004;
                      // 50 % (40 % and the additional 10 %) of 5,320.01 =
                      // 2,660.005. On a base in cents 40 % ends in an even
                      // tenth of a cent, the half cent only with the additional.
                      TCasoMulta{"0,6 de centavo: arredonda para cima", 1, "01", 0, 5320.04, 40, 2128.02, 5000.04},
                      TCasoMulta{"0,4 de centavo: fica", 1, "01", 0, 5320.01, 40, 2128.00, 5000.01},
                      TCasoMulta{"meio centavo com a adicional: para cima", 1, "01", 10, 5320.01, 50, 2660.01, 5000.01},
                      TCasoMulta{"tipo 06, 0,6 de centavo: para cima", 1, "06", 0, 5320.04, 40, 2128.02, 5000.04}));

// The fine on the balance and on every deposit the termination calculates
// (its month, notice and 13th), calculated before it in the run, whether the
// cause issues a GRFC (structures 98.01.10 and 98.01.11) or not (98.01.01 and
// 98.01.05, the month's FGTS going with the monthly guide); a resignation
// has no fine. Balance 18,000.00; bases: month 1,800.00 x 8 % = 144.00,
// notice 30 + 24 days 6,480.00 x 8 % = 518.40, 13th 2,700.00 x 8 % =
// 216.00; deposits 878.40; fine 40 % of 18,878.40 = 7,551.36.
TEST_F(Procedimento082, MultaSobreOsDepositosDaPropriaRescisao) {
  struct TCaso {
    const char* nome;
    bool grfc;
    double percMulta;
    const char *mes, *decimo;
    double multaBase, multa;
  };
  const TCaso casos[] = {
      {"dispensa sem justa causa com GRFC", true, 40, "98.01.10.01", "98.01.11.01", 18878.40, 7551.36},
      {"dispensa sem justa causa sem GRFC", false, 40, "98.01.01.01", "98.01.05.01", 18878.40, 7551.36},
      {"pedido de demissão: sem multa", false, 0, "98.01.01.01", "98.01.05.01", 0, 0},
  };
  for (const TCaso& k : casos) {
    SCOPED_TRACE(k.nome);
    THarnessProcedimento h(tncfRescisao);
    Fgts(h);
    TRescisao resc;
    resc.Saldo = 18000;
    resc.PercMulta = k.percMulta;
    resc.EmiteGRFC = resc.EmiteGRFCOriginal = k.grfc;
    Rescisao(h, resc);
    h.Evento(820, k.mes, 82);
    h.Evento(824, "98.01.02.01", 82);
    h.Evento(825, k.decimo, 82);
    h.Evento(823, "98.01.07.01", 82);
    AcumuladorFGTS(h, 1800, 0, 0, 6480, 2700);
    EXPECT_DOUBLE_EQ(h.Executar(820).Valor, 144.00);
    EXPECT_DOUBLE_EQ(h.Executar(824).Valor, 518.40);
    EXPECT_DOUBLE_EQ(h.Executar(825).Valor, 216.00);
    const auto multa = h.Executar(823);
    EXPECT_NEAR(multa.Base, k.multaBase, 0.001);
    EXPECT_NEAR(multa.Valor, k.multa, 0.001);
  }
}

// The fine is 40 % of the deposits (Lei 8.036/1990 art. 18 par. 1) as the
// events record them, not the rate on their bases again, rounded half up
// to the cent. A termination without GRFC:
// - size 1 rounds, the month's deposit rounded once: salary 1,000.06 ->
//   80.00 and vacation 500.06 -> 40.01 (1,500.12 x 8 % = 120.0096 ->
//   120.01); each rounded apart they give 120.00; balance 880.01: base
//   1,000.02, fine 400.008 -> 400.01 (400.004 -> 400.00 on 1,000.01);
// - size 1, the 13th's deposit: 1,234.59 x 8 % = 98.7672 -> 98.77 (cut
//   apart, 98.76); balance 901.25: base 1,000.02, fine 400.01 (400.00 on
//   1,000.01);
// - size 5 cuts: the notice's 1,234.59 -> 98.76 (rounded apart, 98.77);
//   balance 901.25: base 1,000.01, fine 400.004 -> 400.00 (400.01 on
//   1,000.02).
TEST_F(Procedimento082, AMultaSobreOsDepositosComoRegistrados) {
  const struct {
    const char* Nome;
    int Porte;
    double Saldo, Salario, Ferias, Decimo, Aviso;
    double Depositos, MultaBase, Multa;
  } casos[] = {
      {"mês com férias, arredondado uma vez", 1, 880.01, 1000.06, 500.06, 0, 0, 120.01, 1000.02, 400.01},
      {"13º arredondado", 1, 901.25, 0, 0, 1234.59, 0, 98.77, 1000.02, 400.01},
      {"aviso cortado pelo porte", 5, 901.25, 0, 0, 0, 1234.59, 98.76, 1000.01, 400.00},
  };
  for (const auto& k : casos) {
    SCOPED_TRACE(k.Nome);
    THarnessProcedimento h(tncfRescisao);
    Fgts(h);
    Porte(h, k.Porte);
    TRescisao resc;
    resc.Saldo = k.Saldo;
    resc.PercMulta = 40;
    resc.EmiteGRFC = resc.EmiteGRFCOriginal = false;
    Rescisao(h, resc);
    h.Evento(820, "98.01.01.01", 82);
    h.Evento(821, "98.01.03.01", 82);
    h.Evento(824, "98.01.02.01", 82);
    h.Evento(825, "98.01.05.01", 82);
    h.Evento(823, "98.01.07.01", 82);
    AcumuladorFGTS(h, k.Salario, 0, k.Ferias, k.Aviso, k.Decimo);
    double registrados = 0;
    for (int ev : {820, 821, 824, 825}) registrados += h.Executar(ev).Valor;
    EXPECT_NEAR(registrados, k.Depositos, 0.001);
    TDadosEvento* acum = nullptr;
    ASSERT_TRUE(h.c.GetEvento(13975, acum));
    EXPECT_NEAR(acum->Valor + acum->DiferencaValor + acum->Referencia, k.Depositos, 0.001);
    const auto multa = h.Executar(823);
    EXPECT_NEAR(multa.Base, k.MultaBase, 0.001);
    EXPECT_NEAR(multa.Valor, k.Multa, 0.001);
  }
}

// Under a GRFC the month's and the 13th's deposits are the events of the
// GRFC structures (98.01.10, 98.01.11) when the calculation has them, and
// the monthly ones (98.01.01, 98.01.05) stay out; an event list without them
// deposits through the monthly ones. The fine is the same on both roads:
// 40 % of 18,000.00 + 144.00 + 518.40 + 216.00 = 7,551.36.
TEST_F(Procedimento082, SobGRFCOsDepositosVemDasEstruturasQueOCalculoTem) {
  struct TCaso {
    const char* nome;
    bool eventosGRFC;
    double mes, decimo, mesGRFC, decimoGRFC;
  };
  const TCaso casos[] = {
      {"com os eventos da GRFC", true, 0, 0, 144.00, 216.00},
      {"sem eventos da GRFC", false, 144.00, 216.00, 0, 0},
  };
  for (const TCaso& k : casos) {
    SCOPED_TRACE(k.nome);
    THarnessProcedimento h(tncfRescisao);
    Fgts(h);
    TRescisao resc;
    resc.Saldo = 18000;
    resc.PercMulta = 40;
    resc.EmiteGRFC = resc.EmiteGRFCOriginal = true;
    Rescisao(h, resc);
    std::vector<std::vector<pl::Variant>> lista = {{"98.01.01.01", 820}, {"98.01.02.01", 824},
                                                   {"98.01.05.01", 825}, {"98.01.07.01", 823}};
    if (k.eventosGRFC) {
      lista.push_back({"98.01.10.01", 828});
      lista.push_back({"98.01.11.01", 829});
    }
    h.c.FCloneCurEventoEstrut =
        teste_container::Cursor({{"CODIGOESTRUT", pl::ftString}, {"CODIGOEVENTO"}}, lista, "CODIGOESTRUT");
    h.Evento(820, "98.01.01.01", 82);
    h.Evento(824, "98.01.02.01", 82);
    h.Evento(825, "98.01.05.01", 82);
    h.Evento(828, "98.01.10.01", 82);
    h.Evento(829, "98.01.11.01", 82);
    h.Evento(823, "98.01.07.01", 82);
    AcumuladorFGTS(h, 1800, 0, 0, 6480, 2700);
    EXPECT_DOUBLE_EQ(h.Executar(820).Valor, k.mes);
    EXPECT_DOUBLE_EQ(h.Executar(824).Valor, 518.40);
    EXPECT_DOUBLE_EQ(h.Executar(825).Valor, k.decimo);
    if (k.eventosGRFC) {
      EXPECT_DOUBLE_EQ(h.Executar(828).Valor, k.mesGRFC);
      EXPECT_DOUBLE_EQ(h.Executar(829).Valor, k.decimoGRFC);
    }
    const auto multa = h.Executar(823);
    EXPECT_NEAR(multa.Base, 18878.40, 0.001);
    EXPECT_NEAR(multa.Valor, 7551.36, 0.001);
  }
}

TEST_F(Procedimento082, SemPercentualDeMultaNaoHaMulta) {
  THarnessProcedimento h(tncfRescisao);
  Fgts(h);
  TRescisao resc;
  resc.Saldo = 5000;
  Rescisao(h, resc);
  h.Evento(kEvento, "98.01.07.01", 82);
  h.Calculado(13975, 240);
  const auto r = h.Executar(kEvento);
  EXPECT_DOUBLE_EQ(r.Valor, 0);
  EXPECT_DOUBLE_EQ(r.Base, 0);
}

TEST_F(Procedimento082, MemoriaDaMulta) {
  THarnessProcedimento h(tncfRescisao);
  h.Memoria(true);
  Fgts(h);
  TRescisao resc;
  resc.Saldo = 5000;
  resc.PercMulta = 40;
  Rescisao(h, resc);
  h.Evento(kEvento, "98.01.07.01", 82);
  const auto r = h.Executar(kEvento);
  EXPECT_DOUBLE_EQ(r.Valor, 2000);
  EXPECT_NE(r.Memoria.find("Saldo FGTS = 5000"), std::string::npos) << r.Memoria;
  EXPECT_NE(r.Memoria.find("(40 * 5000 / 100) + (0 * 5000 / 100)"), std::string::npos) << r.Memoria;
}

// ---- Apportionment -----------------------------------------------------------------------------------

struct TCasoRateio {
  const char* Estrut;
  int Fonte;  // 0: no apportionment
};
using Procedimento082Rateio = teste::TesteProcedimentosCasos<TCasoRateio>;

TEST_P(Procedimento082Rateio, FonteDoRateioPelaEstrutura) {
  const TCasoRateio& k = GetParam();
  THarnessProcedimento h;
  Fgts(h);
  h.c.FUtilRateio = true;
  h.Evento(kEvento, k.Estrut, 82);
  AcumuladorFGTS(h, 1000, 1000, 1000, 1000, 1000, 1000);
  for (int fonte : {12008, 12009, 12010, 12011, 12012, 12013}) {
    TDadosRateioBase* b = nullptr;
    h.c.EncontrarRateioBase(fonte, fonte, 0, 0, b, true);  // cost centre named after the source
    b->ValorEvento = 100;
  }
  h.Executar(kEvento);
  std::vector<double> centros;
  for (const auto& b : h.c.FRateioBase)
    if (b->CodigoEvento == kEvento) centros.push_back(b->CodigoCentroCusto);
  if (k.Fonte == 0)
    EXPECT_TRUE(centros.empty()) << k.Estrut;
  else
    EXPECT_EQ(centros, std::vector<double>{double(k.Fonte)}) << k.Estrut;
}

INSTANTIATE_TEST_SUITE_P(Tabela, Procedimento082Rateio,
                         ::testing::Values(TCasoRateio{"98.01.01.01", 12009}, TCasoRateio{"98.01.02.01", 12008},
                                           TCasoRateio{"98.01.03.01", 12013}, TCasoRateio{"98.01.04.01", 12012},
                                           TCasoRateio{"98.01.05.01", 12010}, TCasoRateio{"98.01.06.01", 12011},
                                           TCasoRateio{"98.01.14.01", 12011}, TCasoRateio{"98.01.07.01", 0}));

// ---- Year of payment, December complement, complementary read-back ---------------------------------

TEST_F(Procedimento082, DecimoTerceiroPagoEmOutroAno) {
  // The 13th of 98.01.04 goes to 98.01.17 when the payment falls in the next
  // year, except for intermittent workers.
  for (const bool intermitente : {false, true}) {
    THarnessProcedimento h(intermitente ? tncfIntermitenteMensal : tncfFolhaCompl, EncodeDate(2023, 12, 1));
    h.c.FDataPgto = EncodeDate(2024, 1, 5);
    Fgts(h, 8, 0, intermitente ? 111 : 101);
    h.Evento(kEvento, "98.01.04.01", 82);
    h.Evento(821, "98.01.17.01", 82);
    AcumuladorFGTS(h, 0, 1000);
    EXPECT_DOUBLE_EQ(h.Executar(kEvento).Valor, intermitente ? 80 : 0) << intermitente;
    EXPECT_DOUBLE_EQ(h.Executar(821).Valor, 80) << intermitente;
  }
}

TEST_F(Procedimento082, ComplementoDeDezembroDa980111) {
  THarnessProcedimento h(tncfRescisaoCompl, EncodeDate(2023, 12, 1));
  h.c.FDataPgto = EncodeDate(2024, 1, 10);
  Fgts(h);
  h.Funcionario({{19, true}, {46, 101}, {24, D(EncodeDate(2023, 12, 20))}});
  Rescisao(h, {});
  h.Evento(kEvento, "98.01.11.01", 82);
  h.Evento(400, "04.03.01.01", 1);
  h.c.FCloneCurEventoEstrut = THarnessProcedimento::CursorPosicional(
      4, {{{1, 400}, {3, std::string("04.03.01.01")}}, {{1, kEvento}, {3, std::string("98.01.11.01")}}}, false,
      {{1, "CODIGOEVENTO"}, {3, "CODIGOESTRUT"}});
  h.c.FCloneCurEventoEstrut->SetIndexFieldNames("CODIGOESTRUT");
  h.CalculosAnteriores({{"04.03.01.01", 400, EncodeDate(2022, 12, 1), 1, 999},
                        {"04.03.01.01", 400, EncodeDate(2023, 11, 1), 2, 1500},
                        {"04.03.01.01", 400, EncodeDate(2023, 12, 1), 3, 500}});
  AcumuladorFGTS(h, 0, 0, 0, 0, 1000);
  const auto r = h.Executar(kEvento);
  EXPECT_DOUBLE_EQ(r.Base, 3000);  // 1000 of the accumulator + the 13th paid in 2023
  EXPECT_DOUBLE_EQ(r.Valor, 240);
}

TEST_F(Procedimento082, LeituraDoCalculoComplementado) {
  THarnessProcedimento h(tncfFolhaApurDifSalRascunhoCalc);
  Fgts(h);
  h.c.FTipoDctoCompl = 2;
  h.c.FCodigoPerCalcCompl = 4;
  h.Evento(kEvento, "98.01.01.01", 82);
  AcumuladorFGTS(h, 1000);
  h.CalculosAnteriores({{"98.01.01.01", kEvento, EncodeDate(2024, 3, 1), 3, 11},
                        {"98.01.01.01", kEvento, EncodeDate(2024, 3, 1), 4, 55.5}});
  EXPECT_DOUBLE_EQ(h.Executar(kEvento).Valor, 55.5);
  h.c.FTipoDctoCompl = 1;
  EXPECT_DOUBLE_EQ(h.Executar(kEvento).Valor, 80);
}

}  // namespace
