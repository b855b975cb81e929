// The payslip's queries, the agreement differences and the currency on a
// small payroll of both databases: two employees (one with two work cards, a
// judicial pension and a health plan with three beneficiaries), a type-20
// and a type-21 period, and a collective-agreement difference paid in the
// monthly payroll.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

#include "platform/core/DateUtils.h"
#include "platform/core/Exceptions.h"
#include "platform/core/Format.h"
#include "platform/db/BancoTeste.h"
#include "platform/db/Conexao.h"
#include "platform/db/ExecutarSQL.h"
#include "platform/screens/Painel.h"
#include "staffdesk/payslipcost/payslip/nMoxOConsultasHolerite.h"
#include "staffdesk/payslipcost/payslip/nMoxOCotacaoMoeda.h"
#include "staffdesk/payslipcost/payslip/nMoxOParamEnvelopePgto.h"
#include "staffdesk/payslipcost/payslip/nMoxRefinaDadosHolerite.h"
#include "staffdesk/payslipcost/payslip/tests/HoleriteFixture.h"

namespace {

using pl::EncodeDate;
using pl::Variant;

class Holerite : public holerite_teste::HoleriteFixture {};

std::vector<int> Coluna(pl::TnClientDataSet& ds, const char* nome) {
  std::vector<int> r;
  for (ds.First(); !ds.Eof(); ds.Next()) r.push_back(ds.FieldByName(nome)->AsInteger());
  return r;
}

TEST_P(Holerite, FuncionariosPorCarteiraEEventosAbaixoDe5000) {
  Painel(1);
  TnMoxOConsultasHolerite c;
  c.Carregar(param_);
  // Contract 2 has two work cards: two rows.
  EXPECT_EQ(Coluna(*c.cdsPrincipal, "CODIGOFUNCCONTR"), (std::vector<int>{1, 2, 2}));
  c.cdsPrincipal->First();
  EXPECT_EQ(c.cdsPrincipal->FieldByName("NOMEFUNC")->AsString(), "Ana Social");
  // Codes of 5000 and more never reach the event lines; sickness events are
  // read with "Eventos de Auxílio Doença?" on.
  c.cdsEvento->SetRange({Variant(1), Variant(1), Variant(1), Variant(1)},
                        {Variant(1), Variant(1), Variant(1), Variant(1)});
  EXPECT_EQ(Coluna(*c.cdsEvento, "CODIGOEVENTO"), (std::vector<int>{10, 400, 410, 420}));
  c.cdsEvento->CancelRange();
  // The totalizer rows take every code.
  EXPECT_EQ(Coluna(*c.cdsEventosTotalizadores, "CODIGOEVENTO"),
            (std::vector<int>{10, 400, 410, 420, 5020, 6000, 10}));
  painel_.Param("pImprAuxDoenca").SetValue("0");
  painel_.Param("pModoPgto").SetValue("3");
  c.Carregar(param_);
  EXPECT_EQ(Coluna(*c.cdsEvento, "CODIGOEVENTO"), (std::vector<int>{10, 400, 410}));
  EXPECT_EQ(Coluna(*c.cdsPrincipal, "CODIGOFUNCCONTR"), (std::vector<int>{1}));
  // The panel's portal item starts with both answers: a contract written
  // without the flag is still printed.
  pl::ExecutarSQLDireto("INSERT INTO FUNCPESSOA (CODIGOFUNCPESSOA, NOMEFUNC) VALUES (3, 'Caio')");
  pl::ExecutarSQLDireto(
      "INSERT INTO FUNCCONTRATO (CODIGOEMPRESA, CODIGOFUNCCONTR, CODIGOFUNCPESSOA, CODIGOTIPOCONTR, DATAADM) "
      "VALUES "
      "(1, 3, 3, 1, DATE '2022-01-01')");
  for (const char* s :
       {"INSERT INTO FUNCLOCAL (CODIGOEMPRESA, CODIGOFUNCCONTR, DATATRANSF, CODIGOESTAB, CLASSIFORGAN) "
        "VALUES (1, 3, DATE '2020-01-01', 1, '01')",
        "INSERT INTO FUNCSALARIO (CODIGOEMPRESA, CODIGOFUNCCONTR, DATAINICIAL, SEQ, TIPOSALARIO, "
        "VALORSAL) VALUES (1, 3, DATE '2020-01-01', 1, 1, 2000)",
        "INSERT INTO FUNCCARGO (CODIGOEMPRESA, CODIGOFUNCCONTR, DATAINICIAL, CODIGOCARGO) VALUES (1, 3, "
        "DATE '2020-01-01', 1)",
        "INSERT INTO FUNCPERCALCULO (CODIGOEMPRESA, CODIGOFUNCCONTR, CODIGOPERCALCULO, DATALOCAL, "
        "DATACARGO, DATASALARIO, SEQFUNCSALARIO) VALUES (1, 3, 1, DATE '2020-01-01', DATE "
        "'2020-01-01', DATE '2020-01-01', 1)"})
    pl::ExecutarSQLDireto(s);
  TnMoxOParamEnvelopePgto padrao;
  pl::TnpqDovodOroza painel;
  painel.Carregar(ItensPainelEnvelopePgto());
  painel.Param("pEmpresaAtiva").SetValue("1");
  painel.Param("pCodigoPerCalculo").SetValue("1");
  padrao.CarregarParametros(painel);
  c.Carregar(padrao);
  EXPECT_EQ(Coluna(*c.cdsPrincipal, "CODIGOFUNCCONTR"), (std::vector<int>{1, 2, 2, 3}));
}

TEST_P(Holerite, GrupoDeProcessamentoRestringeAsEmpresas) {
  pl::ExecutarSQLDireto("INSERT INTO GRUPOEMPRESA (CODIGOGRUPOPROC, CODIGOEMPRESAPROC) VALUES (7, 1)");
  Painel(1);
  painel_.Param("pCodigoGrupoProc").SetValue("7");
  TnMoxOConsultasHolerite c;
  c.Carregar(param_);
  EXPECT_EQ(c.cdsPrincipal->RecordCount(), 3);
  painel_.Param("pCodigoGrupoProc").SetValue("8");
  c.Carregar(param_);
  EXPECT_EQ(c.cdsPrincipal->RecordCount(), 0);
}

TEST_P(Holerite, RefinadorComPensaoEPlanoDeSaude) {
  Painel(1);
  painel_.Param("pPensaoJudicial").SetValue("1");
  painel_.Param("pPlanoSaude").SetValue("2");
  painel_.Param("pImprAuxDoenca").SetValue("0");
  TnMoxOConsultasHolerite c;
  c.Carregar(param_);
  painel_.Param("pPlanoSaude").SetValue("3");
  c.cdsPlanoSaude = pl::ExecutarSQL(
      pl::Format(pl::PegarSQL("PlanoSaudeHolerite"), {Variant(param_.PegarFiltroPlanoDeSaude())}),
      pl::VarArrayOf(
          {Variant::FromDate(EncodeDate(2024, 11, 1)), Variant::FromDate(EncodeDate(2024, 11, 30))}));
  painel_.Param("pPlanoSaude").SetValue("2");
  TnMoxListaFuncionariosHolerite funcs;
  c.CriarFuncionarios(funcs);
  TnMoxRefinaDadosHoleriteSemQuebras r;
  r.Configurar(param_, c);
  r.ProcessarDadosFuncionario(*funcs[0]);
  std::vector<std::string> linhas;
  for (const auto& e : funcs[0]->ListaEventos())
    linhas.push_back(e->Descricao + "|" + e->Referencia + "|" + pl::FloatToStr(e->Valor));
  EXPECT_EQ(linhas, (std::vector<std::string>{"Salário|30|3000", "Pensão judicial|0|300", "Filha|30%|300",
                                              "Plano de saúde|30|300", " 1 - Ana Civil|30 Dias|100",
                                              " 2 - Caio|30 Dias|100", " 3 - Eva|30 Dias|100"}));
  EXPECT_EQ(funcs[0]->ListaEventos()[2]->TipoEvento, 3);
}

TEST_P(Holerite, TipoVinteEUmLeTambemOsDoTipoVinte) {
  Painel(3);
  painel_.Param("pQuebraRateio").SetValue("1");
  pl::ExecutarSQLDireto("INSERT INTO OUTRAEMPRESA (CODIGOOUTEMP, NOMEOUTEMP) VALUES (9, 'Obra')");
  pl::ExecutarSQLDireto(
      "INSERT INTO EVENTOEMP (CODIGOEMPRESA, CODIGOEVENTO, DATAINICIAL) VALUES (1, 10, DATE '2020-01-01')");
  for (int periodo : {2, 3})
    pl::ExecutarSQLDireto(
        "INSERT INTO CALCULORATEIO (CODIGOEMPRESA, CODIGOFUNCCONTR, CODIGOPERCALCULO, CODIGOEVENTO, SEQ, "
        "CODIGOOUTEMP, VALOREVENTO) VALUES (1, 1, :P, 10, 1, 9, 750)",
        Variant(periodo));
  TnMoxOConsultasHolerite c;
  c.Carregar(param_);
  EXPECT_EQ(Coluna(*c.cdsEventoCalculoRateio, "CODIGOPERCALCULO"), (std::vector<int>{2, 3}));
  painel_.Param("pQuebraRateio").SetValue("0");
  c.Carregar(param_);
  EXPECT_TRUE(c.cdsEventoCalculoRateio->IsEmpty());
}

TEST_P(Holerite, CotacaoDaMoeda) {
  TnMoxOCotacaoMoeda m;
  m.SetDataInicialFolha(EncodeDate(2024, 11, 1));
  m.SetDataFinalFolha(EncodeDate(2024, 11, 30));
  m.SetDataPgto(EncodeDate(2024, 12, 5));
  m.CarregarCotacao();
  EXPECT_DOUBLE_EQ(m.ValorCotacao(), 1);
  m.SetCodigoMoeda(2);
  const struct {
    TnDiaConversao dia;
    double cotacao;
  } casos[] = {{TnDataInicialCalculo, 5.0}, {TnDataFinalCalculo, 5.5}, {TnDataPagamento, 6.0}};
  for (const auto& c : casos) {
    m.SetDiaConversao(c.dia);
    m.CarregarCotacao();
    EXPECT_DOUBLE_EQ(m.ValorCotacao(), c.cotacao) << int(c.dia);
  }
  EXPECT_DOUBLE_EQ(m.Converter(60), 10);
  m.SetDataInicialFolha(EncodeDate(2024, 10, 31));
  m.SetDiaConversao(TnDataInicialCalculo);
  try {
    m.CarregarCotacao();
    FAIL() << "sem cotação";
  } catch (const pl::Exception& e) {
    EXPECT_STREQ(e.what(), "Não existe cotação para 31/10/2024");
  }
  EXPECT_DOUBLE_EQ(m.ValorCotacao(), 1);
}

TEST_P(Holerite, DiferencasDeDissidio) {
  // Agreement 5: difference period 11 (type 5, October) under grouping
  // period 12 (type 9, November), paid in the complementary period 13
  // (integrated into the monthly payroll 1).
  pl::ExecutarSQLDireto(
      "INSERT INTO PERIODOCALCULO (CODIGOEMPRESA, CODIGOPERCALCULO, CODIGOTIPOCALC, COMPET, "
      "CODIGOPERCALCULOAGRUPADOR) "
      "VALUES (1, 11, 5, DATE '2024-10-01', 12)");
  pl::ExecutarSQLDireto(
      "INSERT INTO PERIODOCALCULO (CODIGOEMPRESA, CODIGOPERCALCULO, CODIGOTIPOCALC, COMPET, "
      "CODIGOSINDDISSIDIOEMP, "
      "DATAINICIALFOLHA, DATAFINALFOLHA) VALUES (1, 12, 9, DATE '2024-11-01', 5, DATE '2024-11-01', DATE "
      "'2024-11-30')");
  pl::ExecutarSQLDireto(
      "INSERT INTO PERIODOCALCULO (CODIGOEMPRESA, CODIGOPERCALCULO, CODIGOTIPOCALC, COMPET, "
      "CODIGOPERCALCULOAGRUPADOR, "
      "TIPOINTEGRACAO) VALUES (1, 13, 7, DATE '2024-11-01', 12, 5)");
  Evento(27, "01.01.05.01", 1, 2, "Procedimento 27");
  pl::ExecutarSQLDireto("UPDATE EVENTO SET CODIGOPROCED = 27 WHERE CODIGOEVENTO = 27");
  int seq = 0;
  for (int evento : {10, 27, 6000})
    pl::ExecutarSQLDireto(
        "INSERT INTO SINDDISSIDIOCALCULOPARCDET (CODIGOEMPRESA, CODIGOPERCALCULODISSIDIO, CODIGOFUNCCONTR, "
        "CODIGOSINDDISSIDIOEMP, SEQ, CODIGOPERCALCULO, CODIGOEVENTO, BASEEVENTO, REFEREVENTO, VALOREVENTO) "
        "VALUES (1, "
        "11, 1, 5, :S, 1, :E, 0, 0, 120)",
        pl::VarArrayOf({Variant(++seq), Variant(evento)}));
  Calculo(13, 1, 10, 120, 0);
  Painel(1);
  TnMoxOConsultasHolerite c;
  c.Carregar(param_);
  pl::TnClientDataSet& d = *c.cdsEventosDissidio;
  std::vector<std::string> linhas;
  for (d.First(); !d.Eof(); d.Next())
    linhas.push_back(d.FieldByName("CODIGOEVENTO")->AsString() + "|" +
                     pl::DateToStr(d.FieldByName("COMPET")->AsDateTime()) + "|" +
                     d.FieldByName("EVENTOTOTALIZADO")->AsString() + "|" +
                     pl::FloatToStr(d.FieldByName("VALOREVENTO")->AsFloat()));
  EXPECT_EQ(linhas, (std::vector<std::string>{"10|01/10/2024|0|120", "10|01/11/2024|1|120"}));
  // The complementary period itself reads nothing of an integrated agreement.
  painel_.Param("pCodigoPerCalculo").SetValue("13");
  c.Carregar(param_);
  EXPECT_TRUE(c.cdsEventosDissidio->IsEmpty());
}

TEST_P(Holerite, EventosDeFeriasSoComAOpcao) {
  // Event 10 of contract 1 was already paid in the vacation receipt.
  pl::ExecutarSQLDireto(
      "INSERT INTO FERIASEVDCTO (CODIGOEMPRESA, CODIGOFUNCCONTR, DATAINICIAL, DATAINICIALFERIAS, "
      "SEQRECIBOFERIAS, "
      "CODIGOEVENTO, CODIGOPERCALCULO) VALUES (1, 1, DATE '2024-01-01', DATE '2024-11-10', 1, 10, 1)");
  Evento(430, "97.07.01", 3, 2, "Adiantamento de férias");
  Calculo(1, 2, 430, 80, 0);
  Painel(1);
  TnMoxOConsultasHolerite c;
  c.Carregar(param_);
  EXPECT_EQ(Coluna(*c.cdsEvento, "CODIGOEVENTO"), (std::vector<int>{400, 410, 420, 10}));
  painel_.Param("pImprFerias").SetValue("1");
  c.Carregar(param_);
  EXPECT_EQ(Coluna(*c.cdsEvento, "CODIGOEVENTO"), (std::vector<int>{10, 400, 410, 420, 10, 430}));
}

TEST_P(Holerite, TotalizadoresDoRateioExcluemSo32767) {
  pl::ExecutarSQLDireto("INSERT INTO OUTRAEMPRESA (CODIGOOUTEMP, NOMEOUTEMP) VALUES (9, 'Obra')");
  pl::ExecutarSQLDireto(
      "INSERT INTO EVENTOEMP (CODIGOEMPRESA, CODIGOEVENTO, DATAINICIAL) VALUES (1, 10, DATE '2020-01-01')");
  int seq = 0;
  for (int evento : {10, 5020, 32767})
    pl::ExecutarSQLDireto(
        "INSERT INTO CALCULORATEIO (CODIGOEMPRESA, CODIGOFUNCCONTR, CODIGOPERCALCULO, CODIGOEVENTO, SEQ, "
        "CODIGOOUTEMP, VALOREVENTO) VALUES (1, 1, 1, :E, :S, 9, 100)",
        pl::VarArrayOf({Variant(evento), Variant(++seq)}));
  Painel(1);
  painel_.Param("pImpTomador").SetValue("1");
  TnMoxOConsultasHolerite c;
  c.Carregar(param_);
  EXPECT_EQ(Coluna(*c.cdsEventoCalculoRateio, "CODIGOEVENTO"), (std::vector<int>{10}));
  std::vector<int> totalizadores = Coluna(*c.cdsTotalizadoresCalculoRateio, "CODIGOEVENTO");
  std::sort(totalizadores.begin(), totalizadores.end());
  EXPECT_EQ(totalizadores, (std::vector<int>{10, 5020}));
  c.cdsEventoCalculoRateio->First();
  EXPECT_EQ(c.cdsEventoCalculoRateio->FieldByName("NOMEOUTEMP")->AsString(), "Obra");
  EXPECT_EQ(c.cdsEventoCalculoRateio->FieldByName("RATEIOTIPOAULA")->AsString(), "9");
}

TEST_P(Holerite, PensaoEDiasDesconsideradosSoComPensao) {
  pl::ExecutarSQLDireto(
      "INSERT INTO RECIBOFERIASDIASDESCON (CODIGOEMPRESA, CODIGOFUNCCONTR, DATAINICIAL, DATAINICIALFERIAS, "
      "DATA) "
      "VALUES (1, 1, DATE '2024-01-01', DATE '2024-11-10', DATE '2024-11-15')");
  // A termination pension without period, paid in the payroll dates.
  pl::ExecutarSQLDireto(
      "INSERT INTO RESCISAO (CODIGOEMPRESA, CODIGOFUNCCONTR, COMPLEMENTAR, DATARESC) VALUES (1, 1, 0, DATE "
      "'2024-11-20')");
  pl::ExecutarSQLDireto(
      "INSERT INTO CALCULOPENSAO (CODIGOEMPRESA, CODIGOFUNCCONTR, SEQ, CODIGOPERCALCULO, CODIGOBENEF, "
      "CODIGOESTRUT, "
      "COMPLEMENTAR, VALORPENSAO) VALUES (1, 1, 2, NULL, 1, '97.02.03', 0, 90)");
  Painel(1);
  TnMoxOConsultasHolerite c;
  c.Carregar(param_);
  EXPECT_TRUE(c.cdsPensaoJudicial->IsEmpty());
  EXPECT_TRUE(c.cdsReciboFeriasDiasDesconsiderar->IsEmpty());
  painel_.Param("pPensaoJudicial").SetValue("1");
  c.Carregar(param_);
  std::vector<std::string> linhas;
  for (c.cdsPensaoJudicial->First(); !c.cdsPensaoJudicial->Eof(); c.cdsPensaoJudicial->Next())
    linhas.push_back(c.cdsPensaoJudicial->FieldByName("CODIGOESTRUT")->AsString() + "|" +
                     pl::FloatToStr(c.cdsPensaoJudicial->FieldByName("VALOR")->AsFloat()) + "|" +
                     c.cdsPensaoJudicial->FieldByName("NOMEBENEF")->AsString());
  EXPECT_EQ(linhas, (std::vector<std::string>{"97.02.02|300|Filha", "97.02.03|90|Filha"}));
  EXPECT_EQ(c.cdsReciboFeriasDiasDesconsiderar->RecordCount(), 1);
}

TEST_P(Holerite, PlanoDeSaudeOpcaoQuatroFiltraPortalEPagamento) {
  Painel(1);
  painel_.Param("pPlanoSaude").SetValue("4");
  painel_.Param("pModoPgto").SetValue("1");
  TnMoxOConsultasHolerite c;
  c.Carregar(param_);
  EXPECT_TRUE(c.cdsPlanoSaude->IsEmpty());
  painel_.Param("pModoPgto").SetValue("3");
  c.Carregar(param_);
  EXPECT_EQ(c.cdsPlanoSaude->RecordCount(), 4);
  painel_.Param("pPlanoSaude").SetValue("1");
  c.Carregar(param_);
  EXPECT_TRUE(c.cdsPlanoSaude->IsEmpty());
}

TEST_P(Holerite, ProfessorPorTipoDeAula) {
  pl::ExecutarSQLDireto(
      "INSERT INTO PROFTIPOAULA (CODIGOEMPRESA, CODIGOPROFTIPOAULA, DESCRPROFTIPOAULA) VALUES (1, 2, 'Ensino "
      "médio')");
  pl::ExecutarSQLDireto(
      "INSERT INTO EVENTOEMP (CODIGOEMPRESA, CODIGOEVENTO, DATAINICIAL) VALUES (1, 10, DATE '2020-01-01')");
  pl::ExecutarSQLDireto(
      "INSERT INTO FUNCCONTRATOPROF (CODIGOEMPRESA, CODIGOFUNCCONTR, CODIGOPROFTIPOAULA, DATAINICIAL, "
      "INDICESEMANAL, "
      "INDICEDSR) VALUES (1, 1, 2, DATE '2020-01-01', 4.5, 0.75)");
  for (const char* inicio : {"2020-01-01", "2024-06-01", "2025-01-01"})
    pl::ExecutarSQLDireto(
        std::string(
            "INSERT INTO FUNCSALARIOPROF (CODIGOEMPRESA, CODIGOFUNCCONTR, DATAINICIAL, SEQFUNCSALARIO, "
            "CODIGOPROFTIPOAULA, VALORAULA) VALUES (1, 1, DATE '") +
        inicio + "', 1, 2, " +
        (inicio[3] == '0'   ? "20"
         : inicio[3] == '4' ? "25.5"
                            : "30") +
        ")");
  int seq = 0;
  for (const auto& [evento, valor] : std::vector<std::pair<int, double>>{{10, 1200}, {5020, 1100}, {6000, 5}})
    pl::ExecutarSQLDireto(
        "INSERT INTO CALCULOPROF (CODIGOEMPRESA, CODIGOFUNCCONTR, CODIGOPERCALCULO, CODIGOEVENTO, "
        "CODIGOPROFTIPOAULA, "
        "SEQ, VALOREVENTO) VALUES (1, 1, 1, :E, 2, :S, :V)",
        pl::VarArrayOf({Variant(evento), Variant(++seq), Variant(valor)}));
  Painel(1);
  TnMoxOConsultasHolerite c;
  c.Carregar(param_);
  EXPECT_TRUE(c.cdsEventoCalculoProf->IsEmpty());
  ASSERT_EQ(c.cdsFuncContratoProf->RecordCount(), 1);
  EXPECT_DOUBLE_EQ(c.cdsFuncContratoProf->FieldByName("VALORAULA")->AsFloat(), 25.5);
  painel_.Param("pProfessor").SetValue("2");
  c.Carregar(param_);
  EXPECT_EQ(Coluna(*c.cdsEventoCalculoProf, "CODIGOEVENTO"), (std::vector<int>{10}));
}

TEST_P(Holerite, MemoriaDoCalculoSoComDetalheDoINSS) {
  for (int seq : {1, 2})
    pl::ExecutarSQLDireto(
        "INSERT INTO MEMORIACALCULO (CODIGOEMPRESA, CODIGOFUNCCONTR, SEQ, CODIGOPERCALCULO, CODIGOEVENTO, "
        "DESCFORMULA) VALUES (1, :C, :S, 1, 9001, 'Faixa')",
        pl::VarArrayOf({Variant(seq), Variant(seq)}));
  Painel(1);
  TnMoxOConsultasHolerite c;
  c.Carregar(param_);
  EXPECT_TRUE(c.cdsMemoriaCalculo->IsEmpty());
  painel_.Param("pDetalharINSS").SetValue("1");
  c.Carregar(param_);
  EXPECT_EQ(Coluna(*c.cdsMemoriaCalculo, "CODIGOFUNCCONTR"), (std::vector<int>{1, 2}));
  painel_.Param("pCodigoFuncContr").SetValue("2");
  c.Carregar(param_);
  EXPECT_EQ(Coluna(*c.cdsMemoriaCalculo, "CODIGOFUNCCONTR"), (std::vector<int>{2}));
}

// Agreement 6 paid in its complementary period 23 (integration `tipo`):
// difference period 21 (type 5, October) under grouping period 22 (type 9,
// November); contract 1 gets a difference of each event given, and the
// complementary period calculates event 10 for contracts 1 and 2.
void Acordo(int tipoIntegracao, std::initializer_list<int> eventos) {
  pl::ExecutarSQLDireto(
      "INSERT INTO PERIODOCALCULO (CODIGOEMPRESA, CODIGOPERCALCULO, CODIGOTIPOCALC, COMPET, "
      "CODIGOPERCALCULOAGRUPADOR) "
      "VALUES (1, 21, 5, DATE '2024-10-01', 22)");
  pl::ExecutarSQLDireto(
      "INSERT INTO PERIODOCALCULO (CODIGOEMPRESA, CODIGOPERCALCULO, CODIGOTIPOCALC, COMPET, "
      "CODIGOSINDDISSIDIOEMP, "
      "DATAINICIALFOLHA, DATAFINALFOLHA) VALUES (1, 22, 9, DATE '2024-11-01', 6, DATE '2024-11-01', DATE "
      "'2024-11-30')");
  pl::ExecutarSQLDireto(
      "INSERT INTO PERIODOCALCULO (CODIGOEMPRESA, CODIGOPERCALCULO, CODIGOTIPOCALC, COMPET, "
      "CODIGOPERCALCULOAGRUPADOR, "
      "TIPOINTEGRACAO, CODIGOSINDDISSIDIOEMP) VALUES (1, 23, 7, DATE '2024-11-01', 22, :T, 6)",
      Variant(tipoIntegracao));
  int seq = 0;
  for (int evento : eventos)
    pl::ExecutarSQLDireto(
        "INSERT INTO SINDDISSIDIOCALCULOPARCDET (CODIGOEMPRESA, CODIGOPERCALCULODISSIDIO, CODIGOFUNCCONTR, "
        "CODIGOSINDDISSIDIOEMP, SEQ, CODIGOPERCALCULO, CODIGOEVENTO, BASEEVENTO, REFEREVENTO, VALOREVENTO) "
        "VALUES (1, "
        "21, 1, 6, :S, 1, :E, 0, 0, 50)",
        pl::VarArrayOf({Variant(++seq), Variant(evento)}));
}

std::vector<std::string> LinhasDissidio(pl::TnClientDataSet& d) {
  std::vector<std::string> linhas;
  for (d.First(); !d.Eof(); d.Next())
    linhas.push_back(d.FieldByName("CODIGOFUNCCONTR")->AsString() + "|" +
                     d.FieldByName("CODIGOEVENTO")->AsString() + "|" +
                     d.FieldByName("EVENTOTOTALIZADO")->AsString() + "|" +
                     pl::FloatToStr(d.FieldByName("VALOREVENTO")->AsFloat()));
  return linhas;
}

TEST_P(Holerite, DissidioPagoNoComplementarSoEmSeuPeriodo) {
  for (const auto& [codigo, proced, tipo] :
       std::vector<std::tuple<int, int, int>>{{28, 28, 1}, {55, 55, 1}, {81, 81, 1}, {44, 1, 4}}) {
    Evento(codigo, "01.01.09.01", tipo, 2, "Fora das diferenças");
    pl::ExecutarSQLDireto("UPDATE EVENTO SET CODIGOPROCED = :P WHERE CODIGOEVENTO = :C",
                          pl::VarArrayOf({Variant(proced), Variant(codigo)}));
  }
  Acordo(3, {10, 28, 55, 81, 44, 6000});
  Calculo(23, 1, 10, 50, 0);
  Calculo(23, 2, 10, 70, 0);
  Painel(1);
  // Not integrated into the monthly payroll: nothing there.
  TnMoxOConsultasHolerite c;
  c.Carregar(param_);
  EXPECT_TRUE(c.cdsEventosDissidio->IsEmpty());
  painel_.Param("pCodigoPerCalculo").SetValue("23");
  c.Carregar(param_);
  EXPECT_EQ(LinhasDissidio(*c.cdsEventosDissidio),
            (std::vector<std::string>{"1|10|0|50", "1|10|1|50", "2|10|1|70"}));
  painel_.Param("pCodigoFuncContr").SetValue("2");
  c.Carregar(param_);
  EXPECT_EQ(LinhasDissidio(*c.cdsEventosDissidio), (std::vector<std::string>{"2|10|1|70"}));
}

TEST_P(Holerite, DemitidoNoAcordoSemDissidioTemAsDiferencasNoComplementar) {
  Acordo(5, {10});
  Calculo(23, 1, 10, 50, 0);
  pl::ExecutarSQLDireto(
      "INSERT INTO RESCISAO (CODIGOEMPRESA, CODIGOFUNCCONTR, COMPLEMENTAR, DATARESC) VALUES (1, 1, 0, DATE "
      "'2024-11-20')");
  Painel(23);
  TnMoxOConsultasHolerite c;
  c.Carregar(param_);
  EXPECT_EQ(LinhasDissidio(*c.cdsEventosDissidio), (std::vector<std::string>{"1|10|0|50", "1|10|1|50"}));

  // The termination carries the agreement itself: with the complementary
  // period integrated into the monthly payroll, it gets no difference rows.
  pl::ExecutarSQLDireto("UPDATE RESCISAO SET CODIGOSINDDISSIDIOEMP = 6");
  c.Carregar(param_);
  EXPECT_TRUE(c.cdsEventosDissidio->IsEmpty()) << LinhasDissidio(*c.cdsEventosDissidio).size();
}

INSTANTIATE_TEST_SUITE_P(Firebird, Holerite, ::testing::Values(pl::TTipoCon::FireBird));
INSTANTIATE_TEST_SUITE_P(PostgreSQL, Holerite, ::testing::Values(pl::TTipoCon::PostgreSQL));

}  // namespace
