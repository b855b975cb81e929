#pragma once
// The two screens that relate the payroll events to eSocial, run as the
// host runs them (values, grid files, buttons), unchanged on Firebird and on
// PostgreSQL: the incidence relation with its suggested natures and its
// save with history, and the relation of events to natures.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/ClassRegistry.h"
#include "platform/core/Config.h"
#include "platform/core/DateUtils.h"
#include "platform/core/ExternalVars.h"
#include "platform/core/ModeFlags.h"
#include "platform/core/PluginLoader.h"
#include "platform/data/ClientDataSet.h"
#include "platform/db/BancoTeste.h"
#include "platform/db/Conexao.h"
#include "platform/db/ExecutarSQL.h"
#include "platform/screens/DM.h"
#include "platform/screens/Execucao.h"
#include "platform/ui/Dialogos.h"
#include "staffdesk/esocial/RelacEventoIncidRegras.h"

namespace teste {

class RelacEventoeSocial : public ::testing::TestWithParam<pl::TTipoCon> {
 protected:
  void SetUp() override {
    banco_ = pl::TBancoTeste::Novo(GetParam());
    if (!banco_) GTEST_SKIP() << "FOLHA_PG não definido";
    banco_->Abrir();
    modulo_ = pl::CarregarPlugin(pl::JuntoAoPrograma(STAFFDESK_PLUGIN));
    pl::LimparExternalVars();
    pl::nConfig().LimparValores();
    pl::SetDataHoraFixa(pl::EncodeDate(2025, 8, 10) + 0.5);
    pl::SetEhCloud(false);
    pl::TnRespostasDialogo::Instancia().Limpar();
    dir_ =
        std::filesystem::temp_directory_path() / ("relaceventoesocial-" + std::to_string(::getpid()) + "-" +
                                                  std::to_string(GetParam() == pl::TTipoCon::FireBird));
    std::filesystem::create_directories(dir_);
    for (int n : {1000, 1350, 4050, 9220, 9931})
      Exec("INSERT INTO ESOCIALEVENTO (CODIGOEVENTOESOCIAL, DATAINICIAL, DESCRICAO) VALUES (" + S(n) +
           ", DATE '2018-01-01', 'Natureza " + S(n) + "')");
  }

  void TearDown() override {
    pl::SetDataHoraFixa(0);
    pl::LimparExternalVars();
    pl::nConfig().LimparValores();
    pl::TnRespostasDialogo::Instancia().Limpar();
    std::error_code ec;
    std::filesystem::remove_all(dir_, ec);
    if (!banco_) return;
    if (modulo_) pl::DescarregarPlugin(modulo_);
    pl::FecharConexao();
    banco_.reset();
  }

  static std::string S(int n) { return std::to_string(n); }
  static void Exec(const std::string& sql) { pl::ExecutarSQLDireto(sql); }
  // An event of type `tipo`, structure `estrut` and nature (SQL text).
  static void Evento(int codigo, int tipo, const char* estrut, const char* natureza = "NULL",
                     int proced = 0) {
    Exec(
        "INSERT INTO EVENTO (CODIGOEVENTO, DATAINICIAL, DESCREVENTO, CODIGOESTRUT, TIPOEVENTO, CODIGOPROCED, "
        "CODIGOEVENTOESOCIAL, INSSMENSAL, INSS13, INSSFERIAS, FGTSMENSAL, FGTS13, FGTSFERIAS, "
        "INCIDESOCIALCP, "
        "INCIDESOCIALIRRF, INCIDESOCIALFGTS, INCIDESOCIALCONTRSIND) VALUES (" +
        S(codigo) + ", DATE '2018-01-01', 'Evento " + S(codigo) + "', '" + estrut + "', " + S(tipo) + ", " +
        S(proced) + ", " + natureza + ", 0, 0, 0, 0, 0, 0, 0, 0, 0, 0)");
  }
  static pl::Variant Valor(const std::string& sql) {
    auto ds = pl::ExecutarSQL(sql);
    return ds->IsEmpty() ? pl::Variant::Null() : ds->Fields(0)->AsVariant();
  }
  std::string Arquivo(const std::string& linhas) {
    const std::string arq = (dir_ / ("grade" + std::to_string(++arquivos_) + ".csv")).string();
    std::ofstream(arq) << linhas;
    return arq;
  }
  pl::TnResultadoExecucao Rodar(const std::string& tela,
                                std::vector<std::pair<std::string, std::string>> valores,
                                const std::string& linhas = {}, std::vector<std::string> botoes = {}) {
    pl::TnPedidoExecucao p;
    p.Tela = tela;
    p.ConferirSelecao = false;
    p.Valores = std::move(valores);
    if (!linhas.empty()) p.Grades.push_back({"", Arquivo(linhas)});
    p.Botoes = std::move(botoes);
    return pl::ExecutarTela(p);
  }
  static std::string Textos(const pl::TnResultadoExecucao& r) {
    return r.Mensagem + "\n" + r.Arvore.ParaTexto();
  }

  // The rows of a screen opened and run in place: "code:column" of each.
  static std::string Linhas(const char* tela, std::vector<std::pair<std::string, std::string>> valores,
                            const char* coluna) {
    pl::TnComponent* dm = pl::CriarDMNovo(tela);
    auto* t = dynamic_cast<pl::TnDMDovodOroza*>(dm);
    if (t == nullptr) return "sem tela";
    for (const auto& [a, v] : valores) t->Item(a).SetValue(v);
    t->Executar();
    std::string r;
    pl::TnClientDataSet& ds = *t->nDatasource;
    for (ds.First(); !ds.Eof(); ds.Next())
      r += ds.FieldByName("CODIGOEVENTO")->AsString() + ":" + ds.FieldByName(coluna)->AsString() + " ";
    pl::DestruirDMDefinitivo(dm);
    return r;
  }

  std::unique_ptr<pl::TBancoTeste> banco_;
  pl::TnModulo modulo_ = nullptr;
  std::filesystem::path dir_;
  int arquivos_ = 0;
};

// --- incidence relation ------------------------------------------------------------------

// The natures the structure suggests (02.08... 4050, 04.04 9931, none for
// 02.09.01.08.1, whose stored nature stays); events from 5000 on and of
// structure 01.01.18.20 never listed; an event in the base of a
// union-contribution event gets incidence 11.
TEST_P(RelacEventoeSocial, IncidenciasListaNaturezasSugeridas) {
  Evento(10, 1, "02.08.01.01");
  Evento(11, 4, "04.04");
  Evento(12, 1, "02.09.01.08.1", "1000");
  Evento(13, 1, "01.01.18.20");
  Evento(5000, 1, "02.08.01.01");
  Evento(14, 1, "01.01.01.01");
  Evento(90, 3, "97.01.01");
  Exec("UPDATE EVENTO SET REFEREVENTO = 7 WHERE CODIGOEVENTO = 90");
  Exec(
      "INSERT INTO EVENTOBASE (CODIGOEVENTO, OPERADOR, CODIGOEVENTOBASE, CODIGOTIPO, SEQ) VALUES (90, 1, 14, "
      "1, 1)");
  const std::vector<std::pair<std::string, std::string>> v = {{"pData", "10/08/2025"},
                                                              {"pEventoMotivoAlteracao", "2"}};
  EXPECT_EQ(Linhas("TnMoxDPRelacEventoIncid", v, "CODIGOEVENTOESOCIAL"), "10:4050 11:9931 12:1000 14: 90: ");
  EXPECT_NE(Linhas("TnMoxDPRelacEventoIncid", v, "INCIDESOCIALCONTRSIND").find(" 14:11 "), std::string::npos);
  EXPECT_NE(Linhas("TnMoxDPRelacEventoIncid", v, "Status").find(" 14:-1 "), std::string::npos);
  // a row confirmed after the date is not brought
  Exec("UPDATE EVENTO SET DATACONFER = DATE '2025-08-20' WHERE CODIGOEVENTO = 11");
  EXPECT_EQ(Linhas("TnMoxDPRelacEventoIncid", v, "Conferido"), "10:0 12:0 14:0 90:0 ");
}

// Editing a row confirms it; the save writes the rows confirmed today (the
// typed IRRF code, the suggested IRRF code 9 stored as 9, the suggested
// nature, the change type 3) and records a history entry of every listed
// event, whether confirmed today or not.
TEST_P(RelacEventoeSocial, IncidenciasGravaConferidosEHistorico) {
  Evento(10, 1, "02.08.01.01");
  Evento(11, 4, "04.04");
  Evento(12, 4, "04.04");
  const auto r = Rodar("TnMoxDPRelacEventoIncid", {{"pData", "10/08/2025"}, {"pEventoMotivoAlteracao", "2"}},
                       "CODIGOEVENTO;INCIDESOCIALIRRF;Conferido\n10;11;\n12;;1\n", {"Gravar"});
  ASSERT_EQ(r.Codigo, pl::csConcluido) << Textos(r);
  EXPECT_EQ(Valor("SELECT INCIDESOCIALIRRF FROM EVENTO WHERE CODIGOEVENTO = 10").AsInteger(), 11);
  EXPECT_EQ(Valor("SELECT INCIDESOCIALIRRF FROM EVENTO WHERE CODIGOEVENTO = 12").AsInteger(), 9);
  EXPECT_EQ(Valor("SELECT CODIGOEVENTOESOCIAL FROM EVENTO WHERE CODIGOEVENTO = 10").AsInteger(), 4050);
  EXPECT_EQ(Valor("SELECT TIPOALTERACAOESOCIAL FROM EVENTO WHERE CODIGOEVENTO = 10").AsInteger(), 3);
  EXPECT_FALSE(Valor("SELECT DATACONFER FROM EVENTO WHERE CODIGOEVENTO = 10").IsNull());
  // the row not confirmed is not written
  EXPECT_TRUE(Valor("SELECT CODIGOEVENTOESOCIAL FROM EVENTO WHERE CODIGOEVENTO = 11").IsNull());
  EXPECT_TRUE(Valor("SELECT DATACONFER FROM EVENTO WHERE CODIGOEVENTO = 11").IsNull());
  const std::string t = Textos(r);
  EXPECT_NE(t.find("Gravado com sucesso!"), std::string::npos) << t;
  // One history entry per listed event, of 01/01/1900 (none before), with
  // the edited values and whether the eSocial data changed.
  EXPECT_EQ(Valor("SELECT COUNT(*) FROM EVENTOHISTORICO").AsInteger(), 3);
  auto historico = [](int evento, const char* coluna) {
    return Valor(std::string("SELECT ") + coluna + " FROM EVENTOHISTORICO WHERE CODIGOEVENTO = " + S(evento) +
                 " AND DATAINICIAL = DATE '1900-01-01' AND SEQUENCIA = 1");
  };
  EXPECT_EQ(historico(10, "INCIDESOCIALIRRF").AsInteger(), 11);
  EXPECT_EQ(historico(10, "CODIGOEVENTOESOCIAL").AsInteger(), 4050);
  EXPECT_EQ(historico(10, "EVENTOMOTIVOALTERACAO").AsString(), "2");
  EXPECT_EQ(historico(10, "ALTERACAOESOCIAL").AsString(), "1");
  EXPECT_EQ(historico(12, "INCIDESOCIALIRRF").AsInteger(), 9);
  EXPECT_EQ(historico(11, "ALTERACAOESOCIAL").AsString(), "0");
}

// The legal-change motive records the entry of the validity's first month
// beside the earlier ones; a second review rewrites the latest entry.
TEST_P(RelacEventoeSocial, IncidenciasHistoricoPorVigenciaERevisao) {
  Evento(10, 1, "02.08.01.01");
  Exec("INSERT INTO EVENTOHISTORICO (CODIGOEVENTO, SEQUENCIA, DATAINICIAL, INCIDESOCIALIRRF) "
       "VALUES (10, 4, DATE '2020-01-01', 9)");
  auto r = Rodar("TnMoxDPRelacEventoIncid",
                 {{"pData", "10/08/2025"}, {"pEventoMotivoAlteracao", "3"}, {"pDataInicialVigencia", "09/2025"}},
                 "CODIGOEVENTO;INCIDESOCIALIRRF;Conferido\n10;11;\n", {"Gravar"});
  ASSERT_EQ(r.Codigo, pl::csConcluido) << Textos(r);
  EXPECT_EQ(Valor("SELECT COUNT(*) FROM EVENTOHISTORICO WHERE CODIGOEVENTO = 10").AsInteger(), 2);
  EXPECT_EQ(Valor("SELECT SEQUENCIA FROM EVENTOHISTORICO WHERE DATAINICIAL = DATE '2025-09-01'").AsInteger(), 5);
  EXPECT_EQ(Valor("SELECT INCIDESOCIALIRRF FROM EVENTOHISTORICO WHERE DATAINICIAL = DATE '2025-09-01'").AsInteger(), 11);
  EXPECT_EQ(Valor("SELECT EVENTOMOTIVOALTERACAO FROM EVENTOHISTORICO WHERE SEQUENCIA = 5").AsString(), "3");
  r = Rodar("TnMoxDPRelacEventoIncid", {{"pData", "10/08/2025"}, {"pEventoMotivoAlteracao", "2"}},
            "CODIGOEVENTO;INCIDESOCIALIRRF;Conferido\n10;12;\n", {"Gravar"});
  ASSERT_EQ(r.Codigo, pl::csConcluido) << Textos(r);
  EXPECT_EQ(Valor("SELECT COUNT(*) FROM EVENTOHISTORICO WHERE CODIGOEVENTO = 10").AsInteger(), 2);
  EXPECT_EQ(Valor("SELECT INCIDESOCIALIRRF FROM EVENTOHISTORICO WHERE SEQUENCIA = 5").AsInteger(), 12);
  EXPECT_EQ(Valor("SELECT INCIDESOCIALIRRF FROM EVENTOHISTORICO WHERE SEQUENCIA = 4").AsInteger(), 9);
}

// The automatic confirmation confirms every row, so the save writes them all.
TEST_P(RelacEventoeSocial, IncidenciasConferenciaAutomatica) {
  Evento(10, 1, "02.08.01.01");
  Evento(11, 4, "04.04");
  const auto r = Rodar("TnMoxDPRelacEventoIncid", {{"pData", "10/08/2025"}, {"pEventoMotivoAlteracao", "2"}}, {},
                       {"Gerar Conferência Automática", "Gravar"});
  ASSERT_EQ(r.Codigo, pl::csConcluido) << Textos(r);
  EXPECT_EQ(Valor("SELECT COUNT(*) FROM EVENTO WHERE DATACONFER = DATE '2025-08-10'").AsInteger(), 2);
  EXPECT_EQ(Valor("SELECT CODIGOEVENTOESOCIAL FROM EVENTO WHERE CODIGOEVENTO = 11").AsInteger(), 9931);
}

// The legal-change motive requires the start competence.
TEST_P(RelacEventoeSocial, IncidenciasAlteracaoLegalPedeVigencia) {
  Evento(10, 1, "02.08.01.01");
  const auto r = Rodar("TnMoxDPRelacEventoIncid", {{"pData", "10/08/2025"}, {"pEventoMotivoAlteracao", "3"}});
  EXPECT_EQ(r.Codigo, pl::csParametro) << Textos(r);
  EXPECT_EQ(r.Alias, "pDataInicialVigencia");
}

// --- natures -------------------------------------------------------------------------

class RelacNaturezaeSocial : public RelacEventoeSocial {
 protected:
  void SetUp() override {
    RelacEventoeSocial::SetUp();
    if (!banco_) return;
    Evento(20, 3, "01.01.20.02", "9220");     // as the rule says: not listed
    Evento(21, 4, "01.01.18.05");             // no rule
    Evento(22, 4, "05.99");                   // no suggestion, no nature: equal
    Evento(23, 4, "05.99", "1000");           // no suggestion, a nature
    Evento(24, 3, "01.01.20.01", "1000");     // 9220 suggested
    Evento(25, 1, "01.01.01.01", "NULL", 1);  // 1350 suggested
    Exec(
        "INSERT INTO TIPOCONTRATO (CODIGOTIPOCONTR, DESCRTIPOCONTR, VINCULO, CATEGESOCIAL) VALUES (1, "
        "'Empregado', 1, "
        "101)");
    Exec("INSERT INTO EVENTOTPCONTR (CODIGOEVENTO, CODIGOTIPOCONTR) VALUES (25, 1)");
    Exec("INSERT INTO EVENTOTIPOCALC (CODIGOEVENTO, CODIGOTIPOCALC) VALUES (25, 1)");
    pl::TnRespostasDialogo::Instancia().Adicionar("Está certo desta alteração?", "Sim");
  }
  static pl::Variant Natureza(int evento) {
    return Valor("SELECT CODIGOEVENTOESOCIAL FROM EVENTO WHERE CODIGOEVENTO = " + S(evento));
  }
};

TEST_P(RelacNaturezaeSocial, NaturezasListaStatus) {
  EXPECT_EQ(
      Linhas("TnMoxDPEventoRelaceSocial", {}, "Status"),
      "21:Sem Regra Cadastrada 23:Diferente - Sugestão: nulo 24:Diferente - Sugestão: 9220 25:Diferente - "
      "Sugestão: 1350 ");
}

// Typed natures tick their rows; one missing from the register is reported
// and not saved, the others are; a ticked row without a new nature clears
// the event's nature.
TEST_P(RelacNaturezaeSocial, NaturezasGravaValidasEInformaInvalidas) {
  const auto r = Rodar("TnMoxDPEventoRelaceSocial", {},
                       "CodigoEvento;CODIGOEVENTOESOCIALSUGESTAO;SELECIONADO\n24;9220;\n23;7777;\n21;;1\n",
                       {"Salvar Registros Alterados"});
  ASSERT_EQ(r.Codigo, pl::csConcluido) << Textos(r);
  EXPECT_EQ(Natureza(24).AsInteger(), 9220);
  EXPECT_EQ(Natureza(23).AsInteger(), 1000);
  EXPECT_TRUE(Natureza(21).IsNull());
  EXPECT_NE(Textos(r).find("Nova natureza para o evento: 23 não é valida e não foi salva!"),
            std::string::npos)
      << Textos(r);

  const auto r2 =
      Rodar("TnMoxDPEventoRelaceSocial", {}, "CodigoEvento;CODIGOEVENTOESOCIALSUGESTAO\n23;7777\n",
            {"Salvar Registros Alterados"});
  EXPECT_NE(r2.Codigo, pl::csConcluido);
  EXPECT_NE(Textos(r2).find("Houve problemas na alteração."), std::string::npos) << Textos(r2);
}

// The automatic suggestion of the differing rows fills and ticks them; a
// row the rule has no nature for stays as it is.
TEST_P(RelacNaturezaeSocial, NaturezasSugestaoAutomatica) {
  const auto r = Rodar("TnMoxDPEventoRelaceSocial", {{"pSugerirAutomaticamente", "1"}}, {},
                       {"Salvar Registros Alterados"});
  ASSERT_EQ(r.Codigo, pl::csConcluido) << Textos(r);
  EXPECT_EQ(Natureza(24).AsInteger(), 9220);
  EXPECT_EQ(Natureza(25).AsInteger(), 1350);
  EXPECT_EQ(Natureza(23).AsInteger(), 1000);
  EXPECT_TRUE(Natureza(21).IsNull());
}

}  // namespace teste
