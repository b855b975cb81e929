#pragma once
// The periodic eSocial events generator over a small payroll of the demo
// kind, run unchanged on Firebird and on PostgreSQL: companies,
// establishments and calculated periods in a fresh database, the generator
// driven from code (and from a bare screen in tree mode) with the platform's
// clock fixed, and the transactions, data rows and XML it records read back.
#include <gtest/gtest.h>
#include <pugixml.hpp>

#include "platform/core/Interrupcao.h"
#include "platform/ledger/eSocialXmlPeriodicos.h"

#include <chrono>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "platform/brand/ProcessoCritico.h"
#include "platform/core/Config.h"
#include "platform/core/DateUtils.h"
#include "platform/core/Exceptions.h"
#include "platform/core/ExternalVars.h"
#include "platform/core/Processo.h"
#include "platform/data/ClientDataSet.h"
#include "platform/db/BancoTeste.h"
#include "platform/db/Conexao.h"
#include "platform/db/ExecutarSQL.h"
#include "staffdesk/tests/support/LinhasPeriodicoseSocial.h"
#include "platform/ledger/eSocialGravacao.h"
#include "platform/ledger/eSocialMox.h"
#include "platform/ledger/eSocialUtil.h"
#include "platform/screens/DM.h"
#include "platform/ui/Aviso.h"
#include "platform/ui/MessageTree.h"
#include "staffdesk/esocial/nmoxOGerarEventosIniciaisPeriodicos.h"

namespace teste {

class GeradorEventosPeriodicos : public ::testing::TestWithParam<pl::TTipoCon>,
                                protected teste_periodicos_esocial::LinhasPeriodicoseSocial {
 protected:
  void SetUp() override {
    banco_ = pl::TBancoTeste::Novo(GetParam());
    if (!banco_) GTEST_SKIP() << "FOLHA_PG não definido";
    banco_->Abrir();
    pl::LimparExternalVars();
    pl::nConfig().LimparValores();
    pl::SetDataHoraFixa(pl::EncodeDate(2025, 8, 10) + 0.5);
    pl::eSocialMox().AtualizarEmpresas();
    // Company 1: three establishments, production, group 1, layout S-1.3,
    // payroll relief; company 2: one establishment, layout 2.5.
    Exec("INSERT INTO EMPRESA (CODIGOEMPRESA, NOMEEMPRESA) VALUES (1, 'Empresa Um')");
    Exec("INSERT INTO EMPRESA (CODIGOEMPRESA, NOMEEMPRESA) VALUES (2, 'Empresa Dois')");
    for (int e = 1; e <= 3; ++e)
      Exec("INSERT INTO ESTAB (CODIGOEMPRESA, CODIGOESTAB, NOMEESTAB, TIPOINSCR, INSCRFEDERAL) VALUES (1, " +
           std::to_string(e) + ", 'Filial', 1, '1122233300018" + std::to_string(e) + "')");
    Exec("INSERT INTO ESTAB (CODIGOEMPRESA, CODIGOESTAB, NOMEESTAB, TIPOINSCR, INSCRFEDERAL) VALUES (2, 1, "
         "'Matriz', 1, '44555666000177')");
    Configuracao(1, 1, 1, 99, 12);
    Configuracao(2, 1, 1, 99, 6);
    Exec("INSERT INTO ESOCIALFASEAMENTO (TIPOAMBIENTE, CODIGOFASEAMENTO, TIPOEVENTO, DATA) VALUES (1, 1, 3, DATE "
         "'2018-05-01')");
    Exec("INSERT INTO ESOCIALFASEAMENTO (TIPOAMBIENTE, CODIGOFASEAMENTO, TIPOEVENTO, DATA) VALUES (1, 3, 3, DATE "
         "'2021-05-01')");
    // Workers of the demo data set, one per establishment of company 1 and
    // one in company 2; the monthly payroll of July 2025, paid on 31/07.
    const char* cpfs[] = {"52998224725", "11144477735", "39053344705", "86288366757"};
    for (int p = 1; p <= 4; ++p)
      Exec("INSERT INTO FUNCPESSOA (CODIGOFUNCPESSOA, NOMEFUNC, CPFFUNC) VALUES (" + std::to_string(p) +
           ", 'Trabalhador " + std::to_string(p) + "', '" + cpfs[p - 1] + "')");
    for (int c = 1; c <= 3; ++c) Contrato(1, c, c, c, 101);
    Contrato(2, 1, 4, 1, 101);
    for (int c = 1; c <= 3; ++c) Admitido(1, c);
    Admitido(2, 1);
    Periodo(1, 1, 1, 2025, 7);
    Periodo(2, 1, 1, 2025, 7);
    for (int c = 1; c <= 3; ++c) Calculado(1, c, 1);
    Calculado(2, 1, 1);
  }

  void TearDown() override {
    pl::SetDataHoraFixa(0);
    pl::LimparExternalVars();
    pl::nConfig().LimparValores();
    pl::eSocialMox().AtualizarEmpresas();
    pl::RegistrarMontadoresXMLPeriodicoseSocial();
    if (!banco_) return;
    pl::FecharConexao();
    banco_.reset();
  }

  static void Exec(const std::string& sql) { pl::ExecutarSQLDireto(sql); }

  static void Configuracao(int empresa, int ambiente, int fase, int classif, int versao) {
    pl::ExecutarSQLDireto(
        "INSERT INTO ESOCIALCFG (CODIGOEMPRESA, DATAINICIAL, TIPOAMBIENTE, FASEAMENTO, CLASSIFTRIB, DESNONERAFOLHA, "
        "VERSAOLEIAUTEESOCIAL, MATRIZ, GEROUINICIAIS) VALUES (:E, DATE '2020-01-01', :A, :F, :C, 1, :V, '1', '1')",
        pl::VarArrayOf({empresa, ambiente, fase, classif, versao}));
  }


  // A generator for the competence of July 2025 (first and last day set, as
  // the periodic screen does).
  static std::unique_ptr<staffdesk::TnmoxOGerarEventosIniciaisPeriodicos> Gerador(const std::string& eventos,
                                                                               const std::string& empresas = "1",
                                                                               int ano = 2025, int mes = 7) {
    auto g = std::make_unique<staffdesk::TnmoxOGerarEventosIniciaisPeriodicos>(
        staffdesk::TnmoxOGerarEventosIniciaisPeriodicos::TListaMensagem{nullptr});
    const pl::TDateTime c = pl::EncodeDate(ano, mes, 1);
    g->SetEventosSelecionados(eventos);
    g->SetEmpresas(empresas);
    g->SetCompetInicial(c);
    g->SetDataInicial(c);
    g->SetDataFinal(pl::DateOf(pl::EndOfTheMonth(c)));
    return g;
  }

  static std::string Notas(const staffdesk::TnmoxOGerarEventosIniciaisPeriodicos& g) {
    return g.Avisos().ParaTexto();
  }

  std::unique_ptr<pl::TBancoTeste> banco_;
};

// A company with three establishments: S-1200 and S-1210 once per
// establishment (each worker with his own), the company-wide events once, on
// the last establishment; each transaction "Agendada" with its data row and
// its compressed XML; a second run records no worker again.
TEST_P(GeradorEventosPeriodicos, TresEstabelecimentosGeramPorFilialEUmaVezPorEmpresa) {
  auto g = Gerador("12001;1210;12801;12991;1300");
  g->Executar();
  EXPECT_EQ(Transacoes("S-1200"), 3);
  EXPECT_EQ(Transacoes("S-1210"), 3);
  EXPECT_EQ(Transacoes("S-1280"), 1);
  EXPECT_EQ(Transacoes("S-1299"), 1);
  EXPECT_EQ(Transacoes("S-1300"), 0);  // no union contribution registered
  EXPECT_EQ(Transacoes("S-1200", 2), 0);
  // each worker with the establishment of his contract
  auto d = pl::ExecutarSQL(
      "SELECT D.CPFFUNC, D.CODIGOESTAB, D.COMPET, D.INDAPURACAO, T.STATUS, T.OPERACAO, T.ORIGEMDADO, "
      "T.TIPOAMBIENTE, T.VERSAOLEIAUTEESOCIAL, T.DATA, T.IDEVENTO FROM ESOCIALDADOSS1200 D JOIN ESOCIALTRANSACAO T "
      "ON T.CODIGOEMPRESA = D.CODIGOEMPRESA AND T.CODIGOESOCIALTRANSACAO = D.CODIGOESOCIALTRANSACAO ORDER BY 2");
  ASSERT_EQ(d->RecordCount(), 3);
  const char* esperados[] = {"52998224725", "11144477735", "39053344705"};
  int i = 0;
  for (d->First(); !d->Eof(); d->Next(), ++i) {
    EXPECT_EQ(d->FieldByName("CPFFUNC")->AsString(), esperados[i]);
    EXPECT_EQ(d->FieldByName("CODIGOESTAB")->AsInteger(), i + 1);
    EXPECT_EQ(d->FieldByName("COMPET")->AsDateTime(), pl::EncodeDate(2025, 7, 1));
    EXPECT_EQ(d->FieldByName("INDAPURACAO")->AsInteger(), 1);
    EXPECT_EQ(d->FieldByName("STATUS")->AsInteger(), 0);
    EXPECT_EQ(d->FieldByName("OPERACAO")->AsInteger(), 1);
    EXPECT_EQ(d->FieldByName("ORIGEMDADO")->AsInteger(), 1);
    EXPECT_EQ(d->FieldByName("TIPOAMBIENTE")->AsInteger(), 1);
    EXPECT_EQ(d->FieldByName("VERSAOLEIAUTEESOCIAL")->AsInteger(), 12);
    EXPECT_EQ(d->FieldByName("DATA")->AsDateTime(), pl::EncodeDate(2025, 7, 1));
    EXPECT_EQ(d->FieldByName("IDEVENTO")->AsString().size(), 36u);
  }
  // the stored XML: compressed, the layout's namespace, the worker's CPF
  auto x = pl::ExecutarSQL(
      "SELECT X.XML FROM ESOCIALXML X JOIN ESOCIALDADOSS1200 D ON D.CODIGOEMPRESA = X.CODIGOEMPRESA AND "
      "D.CODIGOESOCIALTRANSACAO = X.CODIGOESOCIALTRANSACAO WHERE D.CPFFUNC = '11144477735'");
  ASSERT_EQ(x->RecordCount(), 1);
  const std::string armazenado = x->Fields(0)->AsString();
  const std::string xml = pl::DescompactarXML(armazenado);
  EXPECT_NE(armazenado, xml);
  EXPECT_NE(xml.find("<eSocial xmlns=\"http://www.esocial.gov.br/schema/evt/evtRemun/v_S_01_03_00\">"),
            std::string::npos)
      << xml;
  EXPECT_NE(xml.find("<cpfTrab>11144477735</cpfTrab>"), std::string::npos) << xml;
  EXPECT_NE(xml.find("<nrInsc>11222333</nrInsc>"), std::string::npos) << xml;
  EXPECT_NE(xml.find("<perApur>2025-07</perApur>"), std::string::npos) << xml;
  pugi::xml_document documento;
  ASSERT_TRUE(documento.load_string(xml.c_str())) << xml;
  EXPECT_STREQ(documento.document_element().name(), "eSocial");
  EXPECT_EQ(std::string(documento.document_element().first_child().attribute("Id").value()).size(), 36u);
  EXPECT_EQ(Contar("SELECT COUNT(*) FROM ESOCIALXML"), TodasTransacoes());
  // the workers' rows are marked sent: a second run finds no candidate
  EXPECT_EQ(Contar("SELECT COUNT(*) FROM FUNCPERCALCULO WHERE CODIGOEMPRESA = 1 AND GEROUTRANSACAOESOCIAL1200 = 1 "
                   "AND GEROUTRANSACAOESOCIAL1210 = 1"),
            3);
  Gerador("12001;1210")->Executar();
  EXPECT_EQ(Transacoes("S-1200"), 3);
  EXPECT_EQ(Transacoes("S-1210"), 3);
  // the lock is released
  EXPECT_EQ(Contar("SELECT COUNT(*) FROM PROCESSOCRITICO"), 0);
  EXPECT_FALSE(pl::nDMConexao()->EmTransacao());
}

// A stop between two steps (a hook after the first commit stands for the
// signal): the run raises EAbort, the step committed stays and the closing
// message names it; the later steps are not run.
TEST_P(GeradorEventosPeriodicos, InterrupcaoEntreEtapasDizOQueFicou) {
  pl::LimparTrabalhoMantido();
  staffdesk::TnmoxOGerarEventosIniciaisPeriodicos::AoGravarEtapa = [](int) { pl::SolicitarInterrupcao(); };
  auto g = Gerador("12001;1210;12991");
  EXPECT_THROW(g->Executar(), pl::EAbort);
  staffdesk::TnmoxOGerarEventosIniciaisPeriodicos::AoGravarEtapa = nullptr;
  pl::LimparInterrupcao();
  EXPECT_EQ(Transacoes("S-1200"), 1);  // the first establishment's step
  EXPECT_EQ(Transacoes("S-1210"), 0);
  EXPECT_EQ(Transacoes("S-1299"), 0);
  EXPECT_EQ(pl::TrabalhoMantido(),
            "Os eventos gravados antes da interrupção permanecem: Empresa 1: 1 evento(s) gravado(s): S-1200 1. "
            "Os demais não foram gerados.");
  pl::LimparTrabalhoMantido();
  EXPECT_EQ(Contar("SELECT COUNT(*) FROM PROCESSOCRITICO"), 0);
  EXPECT_FALSE(pl::nDMConexao()->EmTransacao());
}

// The step table: which codes (and calculation profile) run which step.
TEST_P(GeradorEventosPeriodicos, TabelaDeEtapasPorCodigoEPerfil) {
  // December with a monthly and a full 13th-salary period; worker 1 is a
  // civil servant of an own regime (category 301).
  Exec("UPDATE FUNCCONTRATO SET CATEGESOCIAL = 301 WHERE CODIGOEMPRESA = 1 AND CODIGOFUNCCONTR = 1");
  Periodo(1, 12, 1, 2025, 12);
  Periodo(1, 13, 11, 2025, 12);
  for (int c = 1; c <= 3; ++c) {
    Calculado(1, c, 12);
    Calculado(1, c, 13);
  }
  struct TCaso {
    const char* eventos;
    int perfil;
    bool s1202;
    int mes;
    std::vector<std::pair<const char*, int>> esperado;  // event, transactions
  };
  const TCaso casos[] = {
      {"12001", 0, false, 7, {{"S-1200", 3}}},
      {"12002", 0, false, 7, {{"S-1200", 0}}},  // annual outside December: nothing
      {"12002", 0, false, 12, {{"S-1200", 3}}},
      {"1200", 1, false, 7, {{"S-1200", 3}}},
      {"1200", 2, false, 7, {{"S-1200", 3}}},
      {"1200", 4, false, 12, {{"S-1200", 3}}},
      {"1200", 0, false, 7, {{"S-1200", 0}}},  // by profile, without one
      {"12021", 0, true, 7, {{"S-1202", 1}}},
      {"12021", 0, false, 7, {{"S-1202", 0}}},  // S-1202 off in the installation
      {"12022", 0, true, 12, {{"S-1202", 1}}},
      {"1202", 2, true, 7, {{"S-1202", 1}}},
      {"1210", 0, false, 7, {{"S-1210", 3}, {"S-1200", 0}}},
      {"12801", 0, false, 7, {{"S-1280", 1}}},
      {"12802", 0, false, 12, {{"S-1280", 1}}},
      {"12951", 0, false, 7, {{"S-1295", 0}}},  // only after a refused closing
      // a closing after the month's remunerations; alone, with the
      // contracts in force and nothing declared, it is refused
      {"12001;12991", 0, false, 7, {{"S-1200", 3}, {"S-1299", 1}}},
      {"12991", 0, false, 7, {{"S-1299", 0}}},
      {"1200;1299", 2, false, 7, {{"S-1200", 3}, {"S-1299", 1}}},
      {"1299", 2, false, 7, {{"S-1299", 0}}},
      {"1299", 4, false, 12, {{"S-1299", 1}}},
      {"12992", 0, false, 7, {{"S-1299", 0}}},
      {"1250;1260;1270;1300", 0, false, 7, {{"S-1250", 0}, {"S-1260", 0}, {"S-1270", 0}, {"S-1300", 0}}},
      {"9999", 0, false, 7, {{"S-1200", 0}, {"S-1210", 0}}},  // unknown codes are ignored
  };
  for (const TCaso& caso : casos) {
    SCOPED_TRACE(std::string(caso.eventos) + " perfil " + std::to_string(caso.perfil) + " mês " +
                 std::to_string(caso.mes));
    Exec("DELETE FROM ESOCIALXML");
    for (const char* t : {"ESOCIALDADOSS1200", "ESOCIALDADOSS1202", "ESOCIALDADOSS1210", "ESOCIALDADOSS1280",
                          "ESOCIALDADOSS1299"})
      Exec(std::string("DELETE FROM ") + t);
    Exec("DELETE FROM ESOCIALTRANSACAO WHERE EVENTO <> 'S-2200'");
    Exec("UPDATE FUNCPERCALCULO SET GEROUTRANSACAOESOCIAL1200 = 0, GEROUTRANSACAOESOCIAL1210 = 0");
    pl::nConfig().SetValor("HabilitaEventoS1202", caso.s1202 ? "1" : "0");
    auto g = Gerador(caso.eventos, "1", 2025, caso.mes);
    g->SetPerfilCalculoAut(caso.perfil);
    g->Executar();
    for (const auto& [evento, n] : caso.esperado) EXPECT_EQ(Transacoes(evento), n) << evento;
  }
}

// S-1210 goes by payment date: July's payroll paid on 05/08 is declared in
// August though company 1 has no calculation period of August, and with
// only S-1210 chosen the company is not named as skipped.
TEST_P(GeradorEventosPeriodicos, PagamentosDoMesSemPeriodoNaCompetencia) {
  Exec("UPDATE PERIODOCALCULO SET DATAPGTO = DATE '2025-08-05' WHERE CODIGOEMPRESA = 1");
  Exec("UPDATE FUNCPERCALCULOPGTO SET DATAPGTO = DATE '2025-08-05' WHERE CODIGOEMPRESA = 1");
  auto g = Gerador("1210", "1", 2025, 8);
  g->Executar();
  EXPECT_EQ(Transacoes("S-1210"), 3);
  EXPECT_EQ(Contar("SELECT COUNT(*) FROM ESOCIALDADOSS1210 WHERE COMPET = DATE '2025-08-01'"), 3);
  EXPECT_EQ(Notas(*g).find("não possuem cálculo na competência 08/2025"), std::string::npos) << Notas(*g);
  // with another event chosen the company is still named for it
  auto h = Gerador("1210;12001", "1", 2025, 8);
  h->Executar();
  EXPECT_NE(Notas(*h).find("não possuem cálculo na competência 08/2025. Evento não gerado para: 1,1,1"),
            std::string::npos)
      << Notas(*h);
  EXPECT_EQ(Transacoes("S-1210"), 3);  // no worker twice
}

// A month with only terminations (a termination period, no monthly one)
// closes once it holds a periodic event; a second closing of the competence
// records nothing while the first stands, and says so.
TEST_P(GeradorEventosPeriodicos, FechamentoDeMesSoComRescisoesUmaVez) {
  Periodo(1, 20, 60, 2025, 9);
  Calculado(1, 1, 20);
  auto semEvento = Gerador("12991", "1", 2025, 9);
  semEvento->Executar();
  EXPECT_EQ(Transacoes("S-1299"), 0);
  // with contracts in force it would be a month without movement: refused, naming them
  EXPECT_NE(Notas(*semEvento).find("Empresa 1 competência 09/2025: fechamento (S-1299) não gerado. A competência "
                                   "não tem remuneração (S-1200) nem pagamento (S-1210), e 3 contrato(s) da "
                                   "empresa estão em vigor nela (empresa/contrato: 1/1, 1/2, 1/3)"),
            std::string::npos)
      << Notas(*semEvento);
  // the termination's payment declared in the month: the closing goes
  Exec("INSERT INTO ESOCIALTRANSACAO (CODIGOEMPRESA, CODIGOESOCIALTRANSACAO, ESCRITURACAO, EVENTO, STATUS, DATA) "
       "VALUES (1, 8000001, 1, 'S-1210', 0, DATE '2025-09-01')");
  auto g = Gerador("12991", "1", 2025, 9);
  g->Executar();
  EXPECT_EQ(Transacoes("S-1299"), 1) << Notas(*g);
  auto outra = Gerador("12991", "1", 2025, 9);
  outra->Executar();
  EXPECT_EQ(Transacoes("S-1299"), 1);
  EXPECT_NE(Notas(*outra).find("Empresa 1 competência 09/2025 já fechada pelo evento S-1299"), std::string::npos)
      << Notas(*outra);
  // not sent yet: no reopening advised (S-1298 reopens only what eSocial closed)
  EXPECT_NE(Notas(*outra).find("ainda não enviado: ele fecha a competência quando for enviado"),
            std::string::npos)
      << Notas(*outra);
  EXPECT_EQ(Notas(*outra).find("S-1298"), std::string::npos) << Notas(*outra);
}

// The walk over competences: CompetFinal 0 is the first competence; an
// inverted range still processes one; a company without a period in two
// competences of a closing range is named in two notices, once per row.
TEST_P(GeradorEventosPeriodicos, CompetenciasSemCalculoENotasPorCompetencia) {
  {
    auto g = Gerador("12991", "1", 2025, 5);
    g->SetCompetFinal(pl::EncodeDate(2025, 6, 1));
    g->Executar();
    const std::string n = Notas(*g);
    EXPECT_NE(n.find("As Empresas selecionadas não possuem cálculo na competência 05/2025. Evento não gerado para: "
                     "1,1,1"),
              std::string::npos)
        << n;
    EXPECT_NE(n.find("não possuem cálculo na competência 06/2025. Evento não gerado para: 1,1,1"), std::string::npos)
        << n;
    // a closing asked: how a month without movement is closed
    EXPECT_NE(
        n.find(
            "1,1,1. Uma competência sem movimento (nenhum contrato em vigor, nada a pagar) é fechada assim: "
            "crie o período de cálculo mensal da competência (TnMoxDPCriarPeriodoCalculoAutomatico "
            "pCodigoTipoCalc=1 pCompetencia=05/2025 pEmpresas=1)"),
        std::string::npos)
        << n;
    EXPECT_EQ(TodasTransacoes(), 0);
  }
  {
    auto g = Gerador("12991", "1", 2025, 6);  // CompetFinal 0
    g->Executar();
    const std::string n = Notas(*g);
    EXPECT_NE(n.find("competência 06/2025"), std::string::npos) << n;
    EXPECT_EQ(n.find("competência 07/2025"), std::string::npos) << n;
  }
  {
    // reopening walks backward from the last competence: inverted, only it
    auto g = Gerador("12981", "1", 2025, 6);
    g->SetCompetFinal(pl::EncodeDate(2025, 5, 1));
    g->Executar();
    const std::string n = Notas(*g);
    EXPECT_NE(n.find("competência 05/2025"), std::string::npos) << n;
    EXPECT_EQ(n.find("competência 06/2025"), std::string::npos) << n;
  }
  {
    // closing from May to July: July has its period and is closed after
    // its remunerations
    auto g = Gerador("12001;12991", "1", 2025, 5);
    g->SetCompetFinal(pl::EncodeDate(2025, 7, 1));
    g->Executar();
    EXPECT_EQ(Transacoes("S-1299"), 1);
    EXPECT_EQ(Contar("SELECT COUNT(*) FROM ESOCIALDADOSS1299 WHERE COMPET = DATE '2025-07-01'"), 1);
    // and a reopening of July finds that closing
    auto r = Gerador("12981", "1", 2025, 7);
    r->Executar();
    EXPECT_EQ(Transacoes("S-1298"), 1);
  }
}

// The S-1250 cut-over and the rules of individuals (classification 22).
TEST_P(GeradorEventosPeriodicos, CorteS1250EClassificacao22) {
  Periodo(1, 2, 1, 2021, 8);
  Periodo(2, 2, 1, 2021, 8);
  {
    pl::SetDataHoraFixa(pl::EncodeDate(2021, 7, 21) + 0.1);
    auto g = Gerador("1250", "1..2", 2021, 8);
    g->Executar();
    const std::string n = Notas(*g);
    EXPECT_NE(n.find("O evento S-1250 não será gerado, pois a partir de 21/07/2021"), std::string::npos) << n;
    EXPECT_NE(n.find("2 - Empresa Dois"), std::string::npos) << n;      // layout 2.5
    EXPECT_EQ(n.find("1 - Empresa Um\r\n"), std::string::npos) << n;    // S-1.3
  }
  {
    pl::SetDataHoraFixa(pl::EncodeDate(2021, 7, 20) + 0.01);
    auto g = Gerador("1250", "1..2", 2021, 8);
    g->Executar();
    EXPECT_EQ(Notas(*g).find("S-1250 não será gerado"), std::string::npos);
    EXPECT_EQ(g->GetMensagemAdicional(), "");
  }
  // classification 22 without the site certificate, production, 08/2021:
  // the suspension error and nothing generated
  Exec("UPDATE ESOCIALCFG SET CLASSIFTRIB = 22 WHERE CODIGOEMPRESA = 2");
  pl::eSocialMox().AtualizarEmpresas();
  {
    auto g = Gerador("12001;12991", "2", 2021, 8);
    g->Executar();
    EXPECT_NE(Notas(*g).find("O envio dos eventos periódicos para os contribuintes pessoas físicas ou Segurados "
                             "Especiais está suspenso temporariamente."),
              std::string::npos)
        << Notas(*g);
    EXPECT_EQ(TodasTransacoes(), 0);
  }
  // from 10/2021 with the active company off the simplified layout: refused
  Periodo(2, 3, 1, 2021, 10);
  Calculado(2, 1, 3);
  pl::SetarValorExternalVar("gCodigoEmpresaAtiva", "2");
  {
    auto g = Gerador("12001", "2", 2021, 10);
    g->Executar();
    EXPECT_NE(Notas(*g).find("A Empresa 2 - Empresa Dois tem classificação tributária 22"), std::string::npos);
    EXPECT_EQ(TodasTransacoes(), 0);
  }
  // with the simplified layout: generated
  Exec("UPDATE ESOCIALCFG SET VERSAOLEIAUTEESOCIAL = 7 WHERE CODIGOEMPRESA = 2");
  pl::eSocialMox().AtualizarEmpresas();
  Gerador("12001", "2", 2021, 10)->Executar();
  EXPECT_EQ(Transacoes("S-1200", 2), 1);
  // with its own certificate on the site the company takes the ordinary
  // road, also in the suspended months
  Calculado(2, 1, 2);
  Exec("INSERT INTO ESOCIALCFGSITEDOMESTICOMEI (CODIGOEMPRESA, USACERTIFICADO) VALUES (2, '1')");
  Gerador("12001", "2", 2021, 8)->Executar();
  EXPECT_EQ(Transacoes("S-1200", 2), 2);
}

// The phasing calendar: a group whose periodic events start after the
// competence is skipped with the notice; a company whose sending date is
// still ahead stops the run.
TEST_P(GeradorEventosPeriodicos, FaseamentoDoGrupo) {
  Exec("UPDATE ESOCIALCFG SET FASEAMENTO = 3 WHERE CODIGOEMPRESA = 1");
  pl::eSocialMox().AtualizarEmpresas();
  Periodo(1, 5, 1, 2021, 4);
  Calculado(1, 1, 5);
  auto g = Gerador("12001", "1", 2021, 4);
  g->Executar();
  const std::string n = Notas(*g);
  EXPECT_NE(n.find("Os eventos Periódicos não foram gerados, pois a data do faseamento é superior a data atual."),
            std::string::npos)
      << n;
  EXPECT_NE(n.find("Grupo 3 disponibilizado pelo eSocial."), std::string::npos) << n;
  EXPECT_EQ(TodasTransacoes(), 0);
  // the calendar's sending date after today: the run stops naming the company
  Exec("UPDATE ESOCIALFASEAMENTO SET DATA = DATE '2026-01-01' WHERE CODIGOFASEAMENTO = 3");
  try {
    Gerador("12001")->Executar();
    ADD_FAILURE() << "sem erro";
  } catch (const pl::Exception& e) {
    EXPECT_NE(std::string(e.what()).find("A empresa 1 - Empresa Um pertence ao Grupo 3"), std::string::npos)
        << e.what();
  }
  EXPECT_EQ(TodasTransacoes(), 0);
}

// The lock between two connections: a second process on a locked company
// gets the message and nothing is generated; once the holder's session is
// gone the lock is taken over. With the transmission monitor no lock is used.
TEST_P(GeradorEventosPeriodicos, TravaPorEmpresaEntreConexoes) {
  auto outra = std::make_unique<pl::TnDMConexao>(banco_->Config());
  {
    pl::TConexaoDaThread sessao(outra.get());
    ASSERT_TRUE(pl::TnProcessoCritico(pl::tpcGeracaoEventoseSocial, 1).PodeIniciarProcesso());
  }
  pl::TnProcessoCritico daqui(pl::tpcGeracaoEventoseSocial, 1);
  EXPECT_FALSE(daqui.PodeIniciarProcesso());
  // a mark of the other session left by a process of this machine that no
  // longer runs is taken over; the same from another machine stays
  {
    pl::TConexaoDaThread sessao(outra.get());
    ASSERT_TRUE(pl::TnProcessoCritico(pl::tpcGeracaoEventoseSocial, 9).PodeIniciarProcesso());
  }
  Exec("UPDATE PROCESSOCRITICO SET MAQUINA = 'outra-maquina', PROCESSO = 999999999 WHERE CODIGOEMPRESA = 9");
  EXPECT_FALSE(pl::TnProcessoCritico(pl::tpcGeracaoEventoseSocial, 9).PodeIniciarProcesso());
  pl::ExecutarSQLDireto("UPDATE PROCESSOCRITICO SET MAQUINA = :M WHERE CODIGOEMPRESA = 9",
                        pl::VarArrayOf({pl::NomeMaquina()}));
  EXPECT_TRUE(pl::TnProcessoCritico(pl::tpcGeracaoEventoseSocial, 9).PodeIniciarProcesso());
  pl::TnProcessoCritico(pl::tpcGeracaoEventoseSocial, 9).FinalizarProcesso();
  EXPECT_NE(daqui.Titular().find("Usuário"), std::string::npos);
  EXPECT_TRUE(pl::TnProcessoCritico(pl::tpcGeracaoEventoseSocial, 2).PodeIniciarProcesso());
  pl::TnProcessoCritico(pl::tpcGeracaoEventoseSocial, 2).FinalizarProcesso();
  try {
    Gerador("12001;1210", "1..2")->Executar();
    ADD_FAILURE() << "sem erro";
  } catch (const pl::Exception& e) {
    EXPECT_EQ(std::string(e.what()),
              "A geração dos Eventos Iniciais/Periódicos já está em execução na(s) empresa(s) selecionada(s). "
              "Aguarde o fim do processamento para prosseguir com a operação. Dependendo do volume de dados isso "
              "pode levar alguns minutos.");
  }
  EXPECT_EQ(TodasTransacoes(), 0);  // company 2 comes after company 1: not reached
  // the release of this session leaves the other's lock alone
  daqui.FinalizarProcesso();
  EXPECT_EQ(Contar("SELECT COUNT(*) FROM PROCESSOCRITICO"), 1);
  // with the monitor in use no lock is asked for
  pl::nConfig().SetValor("UsarMonitorTransmissaoEventos", "1");
  Gerador("12001", "1")->Executar();
  EXPECT_EQ(Transacoes("S-1200"), 3);
  pl::nConfig().SetValor("UsarMonitorTransmissaoEventos", "0");
  // the holder's session ends (its process died): the lock is taken over
  // (the server drops a closed session a moment after the client leaves)
  outra.reset();
  bool livre = false;
  for (int tentativa = 0; tentativa < 50 && !livre; ++tentativa) {
    livre = pl::TnProcessoCritico(pl::tpcGeracaoEventoseSocial, 1).PodeIniciarProcesso();
    if (!livre) std::this_thread::sleep_for(std::chrono::milliseconds(100));
  }
  ASSERT_TRUE(livre);
  pl::TnProcessoCritico(pl::tpcGeracaoEventoseSocial, 1).FinalizarProcesso();
  Gerador("1210", "1")->Executar();
  EXPECT_EQ(Transacoes("S-1210"), 3);
  EXPECT_EQ(Contar("SELECT COUNT(*) FROM PROCESSOCRITICO"), 0);
}

// A step that raises undoes its own transaction only, ends the run with the
// exception and releases the lock; the configuration cache is reloaded
// before and after the run by the caller's helper, also on failure.
TEST_P(GeradorEventosPeriodicos, EtapaQueFalhaDesfazSoASuaTransacao) {
  pl::RegistrarMontadorXMLeSocial("S-1210", [](const pl::TnContextoXMLeSocial&) -> std::string {
    throw pl::Exception("falha do leiaute");
  });
  const std::uint64_t antes = pl::eSocialMox().Recarregamentos();
  auto g = Gerador("12001;1210");
  EXPECT_THROW(staffdesk::ExecutarGeradorEventosPeriodicos(*g), pl::Exception);
  EXPECT_EQ(pl::eSocialMox().Recarregamentos(), antes + 2);
  EXPECT_EQ(Transacoes("S-1200"), 1);  // the first establishment's S-1200 step committed
  EXPECT_EQ(Transacoes("S-1210"), 0);
  // and the run says it beside its failure
  EXPECT_NE(Notas(*g).find("Os eventos gravados antes do erro permanecem (cada etapa é gravada por si): Empresa 1: "
                           "1 evento(s) gravado(s): S-1200 1. Os demais não foram gerados."),
            std::string::npos)
      << Notas(*g);
  EXPECT_EQ(Contar("SELECT COUNT(*) FROM ESOCIALDADOSS1210"), 0);
  EXPECT_EQ(Contar("SELECT COUNT(*) FROM FUNCPERCALCULO WHERE GEROUTRANSACAOESOCIAL1210 = 1"), 0);
  EXPECT_EQ(Contar("SELECT COUNT(*) FROM PROCESSOCRITICO"), 0);
  EXPECT_FALSE(pl::nDMConexao()->EmTransacao());
  pl::RegistrarMontadoresXMLPeriodicoseSocial();
  staffdesk::ExecutarGeradorEventosPeriodicos(*Gerador("12001;1210"));
  EXPECT_EQ(pl::eSocialMox().Recarregamentos(), antes + 4);
  EXPECT_EQ(Transacoes("S-1200"), 3);
  EXPECT_EQ(Transacoes("S-1210"), 3);
}

// Bad input: an empty selection after expansion writes nothing and still
// lists the notices; a company list with SQL in it stops at the filter.
TEST_P(GeradorEventosPeriodicos, SelecaoVaziaOuInvalida) {
  auto g = Gerador("12001;1210", "");
  g->Executar();
  EXPECT_EQ(TodasTransacoes(), 0);
  g = Gerador("12001;1210", "7");  // no such company
  g->Executar();
  EXPECT_EQ(TodasTransacoes(), 0);
  EXPECT_THROW(Gerador("12001", "1;DROP")->Executar(), std::exception);
  EXPECT_THROW(Gerador("12001", "1' OR '1'='1")->Executar(), std::exception);
  EXPECT_EQ(TodasTransacoes(), 0);
  EXPECT_EQ(Contar("SELECT COUNT(*) FROM EMPRESA"), 2);
  auto f = Gerador("12001");
  f->SetFaseamento("1 OR 1=1");
  EXPECT_THROW(f->Executar(), pl::Exception);
}

// Driven from a screen in tree mode: the notices go straight to the
// screen's message tree.
TEST_P(GeradorEventosPeriodicos, TelaEmModoArvore) {
  pl::TnDMDovodOroza tela;
  staffdesk::TnmoxOGerarEventosIniciaisPeriodicos g(tela.GetMsgTreeLista());
  g.SetExibirMsgTree(true);
  g.SetClassDovodOroza(&tela);
  g.SetEventosSelecionados("12991");
  g.SetEmpresas("1");
  g.SetCompetInicial(pl::EncodeDate(2025, 6, 1));
  g.Executar();
  const std::string arvore = tela.MsgTreeProprio().ParaTexto();
  EXPECT_NE(arvore.find("não possuem cálculo na competência 06/2025. Evento não gerado para: 1,1,1"),
            std::string::npos)
      << arvore;
  // the automated calculation keeps the tree free of the final notices
  pl::TnDMDovodOroza auto_;
  staffdesk::TnmoxOGerarEventosIniciaisPeriodicos a(auto_.GetMsgTreeLista());
  a.SetExibirMsgTree(true);
  a.SetClassDovodOroza(&auto_);
  a.SetEventosSelecionados("1299");
  a.SetPerfilCalculoAut(2);
  a.SetEmpresas("1");
  a.SetCompetInicial(pl::EncodeDate(2025, 6, 1));
  a.SetEhCalculoAutomatizado(true);
  a.Executar();
  EXPECT_EQ(auto_.MsgTreeProprio().ParaTexto().find("não possuem cálculo"), std::string::npos);
}

}  // namespace teste
