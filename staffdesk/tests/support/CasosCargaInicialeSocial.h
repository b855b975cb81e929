#pragma once
// The initial eSocial load run as the host runs it, unchanged on Firebird
// and on PostgreSQL, over a small company set of the demo kind: a head
// office with two establishments, a branch company, a public body of
// phasing group 4, their events, contracts and the phasing calendar.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/core/Config.h"
#include "platform/core/DateUtils.h"
#include "platform/core/ExternalVars.h"
#include "platform/core/ModeFlags.h"
#include "platform/core/PluginLoader.h"
#include "platform/data/ClientDataSet.h"
#include "platform/db/BancoTeste.h"
#include "platform/db/Conexao.h"
#include "platform/db/ExecutarSQL.h"
#include "platform/ledger/eSocialGravacao.h"
#include "platform/ledger/eSocialMox.h"
#include "platform/ledger/eSocialXmlNaoPeriodicos.h"
#include "platform/ledger/eSocialXmlTabelas.h"
#include "platform/screens/Execucao.h"
#include "platform/ui/Dialogos.h"
#include "wagebase/shared-rules/nSingletonCursorCfgEmpresaMox.h"

namespace teste {

class CargaInicialeSocial : public ::testing::TestWithParam<pl::TTipoCon> {
 protected:
  void SetUp() override {
    banco_ = pl::TBancoTeste::Novo(GetParam());
    if (!banco_) GTEST_SKIP() << "FOLHA_PG não definido";
    banco_->Abrir();
    modulo_ = pl::CarregarPlugin(pl::JuntoAoPrograma(STAFFDESK_PLUGIN));
    pl::LimparExternalVars();
    // These cases are about what the load records; the layouts of its events
    // (and the registration data they need) are the builders' own cases.
    for (const char* e : {"S-1000", "S-1005", "S-1010", "S-1020", "S-1070", "S-2190", "S-2200", "S-2206", "S-2230",
                          "S-2299", "S-2300", "S-2306", "S-2399"})
      pl::RegistrarMontadorXMLeSocial(e, {});
    pl::nConfig().LimparValores();
    pl::SetDataHoraFixa(pl::EncodeDate(2025, 8, 10) + 0.5);
    pl::SetEhCloud(false);
    TnSingletonCursorCfgEmpresaMox::Limpar();
    pl::TnRespostasDialogo::Instancia().Limpar();
    pl::eSocialMox().AtualizarEmpresas();

    // 1 head office with establishments 1 and 2; 2 a branch company with
    // establishments 1 and 2; 3 a public body of phasing group 4.
    for (int e : {1, 2, 3})
      Exec("INSERT INTO EMPRESA (CODIGOEMPRESA, NOMEEMPRESA) VALUES (" + S(e) + ", 'Empresa " + S(e) + "')");
    for (int e : {1, 2})
      for (int es : {1, 2}) Estab(e, es);
    Estab(3, 1);
    Configuracao(1, "1", 1);
    Configuracao(2, "2", 1);
    Configuracao(3, "1", 4);
    for (int fase : {1, 4})
      for (int tipo : {1, 2, 3})
        Exec(
            "INSERT INTO ESOCIALFASEAMENTO (TIPOAMBIENTE, CODIGOFASEAMENTO, TIPOEVENTO, DATA, DATAENVIO) "
            "VALUES (1, " +
            S(fase) + ", " + S(tipo) + ", DATE '" + (fase == 4 ? "2021-07-01" : "2018-01-08") + "', DATE '" +
            (fase == 4   ? "2021-07-01"
             : tipo == 2 ? "2018-03-01"
                         : "2018-01-08") +
            "')");

    // Events: 100 with its nature, 200 without (calculated only), 5000,
    // 5001 of the rural structure and 5002 of another one.
    Evento(100, "'1000'", "01.01.01.01");
    Evento(200, "NULL", "01.01.02.01");
    Evento(5000, "'1000'", "01.01.01.01");
    Evento(5001, "'1000'", "99.02.01.02.025");
    Evento(5002, "'1000'", "01.01.01.01");
    for (int ev : {100, 5000, 5001, 5002})
      Exec("INSERT INTO EVENTOEMP (CODIGOEMPRESA, CODIGOEVENTO, DATAINICIAL, STATUS) VALUES (1, " + S(ev) +
           ", DATE '2018-01-01', 1)");
    Exec(
        "INSERT INTO CALCULOEVENTO (CODIGOEMPRESA, CODIGOFUNCCONTR, CODIGOPERCALCULO, CODIGOEVENTO) VALUES "
        "(1, 1, "
        "1, 200)");

    Exec("INSERT INTO TIPOCONTRATO (CODIGOTIPOCONTR, DESCRTIPOCONTR, VINCULO) VALUES (1, 'Empregado', 1)");
    Exec("INSERT INTO TIPOCONTRATO (CODIGOTIPOCONTR, DESCRTIPOCONTR, VINCULO) VALUES (2, 'Estagiário', 0)");
    Exec("INSERT INTO TIPOCONTRATO (CODIGOTIPOCONTR, DESCRTIPOCONTR, VINCULO) VALUES (3, 'Indefinido', 2)");
    for (int p = 1; p <= 5; ++p)
      Exec("INSERT INTO FUNCPESSOA (CODIGOFUNCPESSOA, NOMEFUNC) VALUES (" + S(p) + ", 'Trabalhador " + S(p) +
           "')");
    Contrato(1, 1, 1, 1);
    Contrato(1, 2, 2, 1);
    Contrato(1, 3, 3, 2);
    Contrato(3, 1, 4, 1);
    // contract 2 is on a leave of eSocial code 15 when the configuration starts
    Exec(
        "INSERT INTO SITUACAO (CODIGOSIT, DESCRSIT, AFASTAMENTOESOCIAL) VALUES (15, 'Licença maternidade', "
        "'15')");
    Exec(
        "INSERT INTO AFASTAMENTO (CODIGOEMPRESA, CODIGOFUNCCONTR, DATAAFAST, SEQ, CODIGOSIT, DATATERMINO) "
        "VALUES "
        "(1, 2, DATE '2020-12-01', 1, 15, DATE '2021-03-30')");
  }

  void TearDown() override {
    pl::RegistrarMontadoresXMLTabelaseSocial();
    pl::RegistrarMontadoresXMLNaoPeriodicoseSocial();
    pl::SetDataHoraFixa(0);
    pl::SetEhCloud(false);
    pl::LimparExternalVars();
    pl::nConfig().LimparValores();
    pl::TnRespostasDialogo::Instancia().Limpar();
    TnSingletonCursorCfgEmpresaMox::Limpar();
    if (!banco_) return;
    pl::eSocialMox().AtualizarEmpresas();
    if (modulo_) pl::DescarregarPlugin(modulo_);
    pl::FecharConexao();
    banco_.reset();
  }

  static std::string S(int n) { return std::to_string(n); }
  static void Exec(const std::string& sql) { pl::ExecutarSQLDireto(sql); }
  static int Contar(const std::string& sql) { return pl::ExecutarSQL(sql)->Fields(0)->AsInteger(); }
  static int Transacoes(const std::string& evento, int empresa) {
    return Contar("SELECT COUNT(*) FROM ESOCIALTRANSACAO WHERE CODIGOEMPRESA = " + S(empresa) +
                  " AND EVENTO = '" + evento + "'");
  }
  static int TodasTransacoes() { return Contar("SELECT COUNT(*) FROM ESOCIALTRANSACAO"); }
  static std::string Nivel(int empresa) {
    auto ds = pl::ExecutarSQL("SELECT GEROUINICIAIS FROM ESOCIALCFG WHERE CODIGOEMPRESA = " + S(empresa));
    return pl::Trim(ds->Fields(0)->AsString());
  }
  static int Faseamentos(int empresa, int tabela) {
    return Contar("SELECT COUNT(*) FROM FASEAMENTOESOCIAL WHERE CODIGOEMPRESA = " + S(empresa) +
                  " AND TABELA = " + S(tabela) + " AND GEROUINICIAIS = '1'");
  }

  static void Estab(int empresa, int estab, bool configurado = true) {
    Exec("INSERT INTO ESTAB (CODIGOEMPRESA, CODIGOESTAB, NOMEESTAB, TIPOINSCR, INSCRFEDERAL) VALUES (" +
         S(empresa) + ", " + S(estab) + ", 'Filial " + S(estab) + "', 1, '" +
         std::to_string(11222333000100LL + empresa * 1000 + estab % 1000) + "')");
    if (configurado)
      Exec("INSERT INTO CFGESTABMOX (CODIGOEMPRESA, CODIGOESTAB, CODIGOTABFERESCALA) VALUES (" + S(empresa) +
           ", " + S(estab) + ", 1)");
  }
  static void Configuracao(int empresa, const char* matriz, int faseamento) {
    Exec(
        "INSERT INTO ESOCIALCFG (CODIGOEMPRESA, DATAINICIAL, TIPOAMBIENTE, FASEAMENTO, CLASSIFTRIB, "
        "VERSAOLEIAUTEESOCIAL, MATRIZ, GEROUINICIAIS) VALUES (" +
        S(empresa) + ", DATE '2021-01-01', 1, " + S(faseamento) + ", 99, 12, '" + matriz + "', '0')");
  }
  static void Evento(int codigo, const char* natureza, const char* estrutura) {
    Exec(
        "INSERT INTO EVENTO (CODIGOEVENTO, DATAINICIAL, DESCREVENTO, CODIGOESTRUT, GERARESOCIAL, "
        "CODIGOEVENTOESOCIAL) VALUES (" +
        S(codigo) + ", DATE '2018-01-01', 'Evento " + S(codigo) + "', '" + estrutura + "', '1', " + natureza +
        ")");
  }
  static void Contrato(int empresa, int contrato, int pessoa, int tipo) {
    Exec(
        "INSERT INTO FUNCCONTRATO (CODIGOEMPRESA, CODIGOFUNCCONTR, CODIGOFUNCPESSOA, CODIGOTIPOCONTR, "
        "DATAADM) "
        "VALUES (" +
        S(empresa) + ", " + S(contrato) + ", " + S(pessoa) + ", " + S(tipo) + ", DATE '2018-02-01')");
    Exec("INSERT INTO FUNCLOCAL (CODIGOEMPRESA, CODIGOFUNCCONTR, DATATRANSF, CODIGOESTAB) VALUES (" +
         S(empresa) + ", " + S(contrato) + ", DATE '2018-02-01', 1)");
  }

  static pl::TnResultadoExecucao Rodar(const std::string& tela,
                                       std::vector<std::pair<std::string, std::string>> valores) {
    pl::TnPedidoExecucao p;
    p.Tela = tela;
    p.ConferirSelecao = false;
    p.Valores = std::move(valores);
    return pl::ExecutarTela(p);
  }
  static pl::TnResultadoExecucao Iniciais(const std::string& empresas, const std::string& tipo,
                                          const std::string& tabela, const std::string& naoPeriodico = {},
                                          std::vector<std::pair<std::string, std::string>> mais = {}) {
    std::vector<std::pair<std::string, std::string>> v = {{"pCodigoEmpresa", empresas},
                                                          {"pTipoEvento", tipo}};
    if (!tabela.empty()) v.emplace_back("pEventoInicialTabela", tabela);
    if (!naoPeriodico.empty()) v.emplace_back("pEventoInicialNaoPeriodico", naoPeriodico);
    bool limite = false;
    for (auto& m : mais) {
      limite = limite || m.first == "pDataLimite";
      v.push_back(m);
    }
    if (!limite) v.emplace_back("pDataLimite", "01/08/2025");
    return Rodar("TnMoxDPeSocialGerarEventosIniciais", v);
  }
  static std::string Arvore(const pl::TnResultadoExecucao& r) { return r.Arvore.ParaTexto(); }
  static bool Contem(const pl::TnResultadoExecucao& r, const std::string& texto) {
    return Arvore(r).find(texto) != std::string::npos || r.Mensagem.find(texto) != std::string::npos;
  }

  std::unique_ptr<pl::TBancoTeste> banco_;
  pl::TnModulo modulo_ = nullptr;
};

// The table events of a head office and a branch company: one S-1000 from
// the head office's lower establishment, S-1005 for every establishment of
// the head office and the branch's establishments other than 1, S-1010 only
// for the events below 5000 with a nature and 5001 of the rural structure;
// the bookkeeping rows of every chosen table and, with no event type, the
// level 1; a second run (type "0") records nothing more.
TEST_P(CargaInicialeSocial, TabelasMatrizEFilial) {
  const auto r = Iniciais("1;2", "", "1000;1005;1010", "2300");
  ASSERT_EQ(r.Codigo, pl::csConcluido) << r.Mensagem << Arvore(r);
  EXPECT_EQ(Transacoes("S-1000", 1), 1);
  EXPECT_EQ(Transacoes("S-1000", 2), 0);
  EXPECT_EQ(Transacoes("S-1005", 1), 2);
  EXPECT_EQ(Transacoes("S-1005", 2), 1);
  EXPECT_EQ(Contar("SELECT COUNT(*) FROM ESOCIALDADOSS1005 WHERE CODIGOEMPRESA = 2 AND CODIGOESTAB = 2"), 1);
  EXPECT_EQ(Transacoes("S-1010", 1), 2) << "100 and 5001; 200 has no nature";
  EXPECT_EQ(Contar("SELECT COUNT(*) FROM ESOCIALDADOSS1010 WHERE CODIGOEVENTO IN (5000, 5002, 200)"), 0);
  EXPECT_EQ(Contar("SELECT COUNT(*) FROM ESOCIALDADOSS1010 WHERE CODIGOEVENTO IN (100, 5001)"), 2);
  // the calculated event 200 got its company row, and is reported
  EXPECT_EQ(
      Contar("SELECT COUNT(*) FROM EVENTOEMP WHERE CODIGOEMPRESA = 1 AND CODIGOEVENTO = 200 AND STATUS = 1"),
      1);
  EXPECT_TRUE(Contem(r, "Evento não relacionado com a Natureza da Rubrica: 200-Evento 200")) << Arvore(r);
  // nothing to send for company 2's S-1000 and S-1010, yet they are booked;
  // company 1's rubrics, one left out (200 has no nature), are not: a later
  // load sends it once it has one, and the run says so, as an error since
  // the payroll calculated it (its remunerations would be refused)
  for (int e : {1, 2})
    for (int t : {1000, 1005, 1010})
      EXPECT_EQ(Faseamentos(e, t), e == 1 && t == 1010 ? 0 : 1) << e << " " << t;
  EXPECT_TRUE(Contem(r,
                     "[Erro] Empresa 1: evento(s) da carga inicial não gravado(s): S-1010 da rubrica 200 "
                     "(evento(s) calculado(s) pela folha sem a natureza da rubrica do eSocial, "
                     "EVENTO.CODIGOEVENTOESOCIAL: o eSocial recusa a remuneração que o usa)"))
      << Arvore(r);
  EXPECT_EQ(Nivel(1), "1");
  EXPECT_EQ(Nivel(2), "1");
  EXPECT_EQ(Contar("SELECT COUNT(*) FROM ESOCIALTRANSACAO WHERE OPERACAO <> 5"), 0);
  // what was recorded, per company and event
  EXPECT_TRUE(Contem(r, "Empresa 1: 6 evento(s) gravado(s): S-1000 1, S-1005 2, S-1010 2, S-2300 1.")) << Arvore(r);
  EXPECT_TRUE(Contem(r, "Empresa 2: 1 evento(s) gravado(s): S-1005 1.")) << Arvore(r);

  const int antes = TodasTransacoes();
  EXPECT_EQ(Transacoes("S-2300", 1), 1);
  const auto r2 = Iniciais("1;2", "0", "1000;1005;1010", "2300");
  ASSERT_EQ(r2.Codigo, pl::csConcluido) << r2.Mensagem << Arvore(r2);
  EXPECT_EQ(TodasTransacoes(), antes);
  // nothing more: said, with what the companies hold already
  EXPECT_TRUE(Contem(r2, "[Aviso] Nenhum evento gravado: os eventos pedidos já estão gravados")) << Arvore(r2);
  EXPECT_TRUE(Contem(r2, "Empresa 1: 6 evento(s) já gravado(s): S-1000 1, S-1005 2, S-1010 2, S-2300 1."))
      << Arvore(r2);
  EXPECT_FALSE(Contem(r2, "evento(s) gravado(s):")) << Arvore(r2);
  EXPECT_EQ(Nivel(1), "1");
}

// Rows that need the clerk: an establishment not configured in the payroll
// is reported and not sent; a partnership establishment gets no S-1005.
TEST_P(CargaInicialeSocial, EstabelecimentosNaoConfiguradosESociedade) {
  Estab(1, 3, false);
  Estab(1, 4);
  Exec("UPDATE ESTAB SET SOCIEDADECONTAPARTICIPACAO = 1 WHERE CODIGOEMPRESA = 1 AND CODIGOESTAB = 4");
  const auto r = Iniciais("1", "1", "1005");
  ASSERT_EQ(r.Codigo, pl::csConcluido) << r.Mensagem << Arvore(r);
  EXPECT_EQ(Transacoes("S-1005", 1), 2);
  EXPECT_TRUE(Contem(r, "Filial cadastrada e não configurada no módulo Folha de Pagamento: 3-Filial 3 (falta a tabela "
                        "de feriados da escala na configuração do estabelecimento, CFGESTABMOX.CODIGOTABFERESCALA)"))
      << Arvore(r);
}

// A load that cannot write the employer (no establishment configured in the
// payroll) writes nothing else of the company either, since eSocial would
// refuse it, books none of its tables and says what and why ([Erro]); once
// configured, the next load writes them all, the employer first.
TEST_P(CargaInicialeSocial, CargaSemEmpregadorRetidaECompletadaDepois) {
  Exec("DELETE FROM CFGESTABMOX WHERE CODIGOEMPRESA = 1");
  const auto r = Iniciais("1;3", "0", "1000;1005;1010", "2200");
  ASSERT_EQ(r.Codigo, pl::csConcluido) << r.Mensagem << Arvore(r);
  EXPECT_EQ(Contar("SELECT COUNT(*) FROM ESOCIALTRANSACAO WHERE CODIGOEMPRESA = 1"), 0);
  EXPECT_EQ(Transacoes("S-1000", 3), 1) << "the other company goes on";
  EXPECT_TRUE(Contem(r,
                     "[Erro] Empresa 1: evento(s) da carga inicial não gravado(s): S-1000 (nenhuma filial da "
                     "empresa configurada no módulo Folha de Pagamento (CFGESTABMOX.CODIGOTABFERESCALA)); "
                     "S-1005, S-1010, S-2200 (retido(s): sem o empregador (S-1000) no eSocial"))
      << Arvore(r);
  for (int t : {1000, 1005, 1010, 2200}) EXPECT_EQ(Faseamentos(1, t), 0) << t;
  EXPECT_EQ(Nivel(1), "0");
  EXPECT_EQ(Faseamentos(3, 1000), 1);

  Exec("INSERT INTO CFGESTABMOX (CODIGOEMPRESA, CODIGOESTAB, CODIGOTABFERESCALA) VALUES (1, 1, 1)");
  Exec("INSERT INTO CFGESTABMOX (CODIGOEMPRESA, CODIGOESTAB, CODIGOTABFERESCALA) VALUES (1, 2, 1)");
  const auto r2 = Iniciais("1;3", "0", "1000;1005;1010", "2200");
  ASSERT_EQ(r2.Codigo, pl::csConcluido) << r2.Mensagem << Arvore(r2);
  // no event held back any more; only the calculated rubric 200, without
  // its nature, is still left out
  EXPECT_FALSE(Contem(r2, "S-1000 (nenhuma filial")) << Arvore(r2);
  EXPECT_FALSE(Contem(r2, "retido(s)")) << Arvore(r2);
  EXPECT_TRUE(
      Contem(r2, "[Erro] Empresa 1: evento(s) da carga inicial não gravado(s): S-1010 da rubrica 200 "))
      << Arvore(r2);
  // the employer first, then the rest, in transaction order
  auto ds = pl::ExecutarSQL(
      "SELECT EVENTO FROM ESOCIALTRANSACAO WHERE CODIGOEMPRESA = 1 ORDER BY "
      "CODIGOESOCIALTRANSACAO");
  std::vector<std::string> ordem;
  for (ds->First(); !ds->Eof(); ds->Next()) ordem.push_back(pl::Trim(ds->Fields(0)->AsString()));
  ASSERT_FALSE(ordem.empty());
  EXPECT_EQ(ordem.front(), "S-1000");
  EXPECT_EQ(Transacoes("S-1005", 1), 2);
  EXPECT_EQ(Transacoes("S-2200", 1), 2);
  EXPECT_EQ(Transacoes("S-1000", 3), 1) << "recorded once";
  for (int t : {1000, 1005, 2200}) EXPECT_EQ(Faseamentos(1, t), 1) << t;
  EXPECT_EQ(Nivel(1), "1");
}

// The phasing level: "3" (occupational safety) is kept as it stands; an
// event code of the list this run does not send books nothing without a
// transaction of its own.
TEST_P(CargaInicialeSocial, NivelTres) {
  const auto r = Iniciais("1", "3", "", "", {{"pEventoInicialSST", "2240"}});
  ASSERT_EQ(r.Codigo, pl::csConcluido) << r.Mensagem << Arvore(r);
  EXPECT_EQ(TodasTransacoes(), 0);
  EXPECT_EQ(Nivel(1), "3");
  EXPECT_EQ(Faseamentos(1, 2240), 0);
}

// The admissions: S-2200 for the employees, S-2300 for the worker without
// bond, the leave of code 15 in course at the start as S-2230; level 2; a
// second run sends nothing again.
TEST_P(CargaInicialeSocial, AdmissoesComAfastamento) {
  const auto r = Iniciais("1", "2", "", "2200;2300");
  ASSERT_EQ(r.Codigo, pl::csConcluido) << r.Mensagem << Arvore(r);
  EXPECT_EQ(Transacoes("S-2200", 1), 2);
  EXPECT_EQ(Transacoes("S-2300", 1), 1);
  EXPECT_EQ(Contar("SELECT COUNT(*) FROM ESOCIALDADOSS2300 WHERE CODIGOFUNCCONTR = 3"), 1);
  EXPECT_EQ(Transacoes("S-2230", 1), 1);
  EXPECT_EQ(Contar("SELECT COUNT(*) FROM ESOCIALDADOSS2230 WHERE CODIGOFUNCCONTR = 2"), 1);
  EXPECT_EQ(Transacoes("S-2206", 1), 0) << "group 1 sends no retroactive change";
  EXPECT_EQ(Transacoes("S-2299", 1), 0);
  EXPECT_EQ(Nivel(1), "2");
  EXPECT_EQ(Faseamentos(1, 2200), 1);

  const int antes = TodasTransacoes();
  const auto r2 = Iniciais("1", "2", "", "2200;2300");
  ASSERT_EQ(r2.Codigo, pl::csConcluido) << r2.Mensagem << Arvore(r2);
  EXPECT_EQ(TodasTransacoes(), antes);
  // and the single contract, sent already, is not sent again either
  Exec("UPDATE ESOCIALCFG SET GEROUINICIAIS = '1'");
  const auto r3 = Iniciais("1", "2", "", "2200", {{"pCodigoFuncContr", "1"}});
  ASSERT_EQ(r3.Codigo, pl::csConcluido) << r3.Mensagem << Arvore(r3);
  EXPECT_EQ(TodasTransacoes(), antes);
  EXPECT_TRUE(Contem(r3, "Nenhum evento gravado: a admissão (S-2200) já está gravada para o(s) contrato(s) 1/1"))
      << Arvore(r3);
}

// A leave of code 15 without an end date is in course at the start too.
TEST_P(CargaInicialeSocial, AfastamentoSemTerminoEmCurso) {
  Exec("UPDATE AFASTAMENTO SET DATATERMINO = NULL");
  const auto r = Iniciais("1", "2", "", "2200");
  ASSERT_EQ(r.Codigo, pl::csConcluido) << r.Mensagem << Arvore(r);
  EXPECT_EQ(Transacoes("S-2230", 1), 1);
}

// Contract codes are per company: contract 1 of company 3 is sent although
// contract 1 of company 1 was sent before.
TEST_P(CargaInicialeSocial, MesmoContratoEmOutraEmpresa) {
  ASSERT_EQ(Iniciais("1", "2", "", "2200").Codigo, pl::csConcluido);
  const auto r = Iniciais("3", "2", "", "2200");
  ASSERT_EQ(r.Codigo, pl::csConcluido) << r.Mensagem << Arvore(r);
  EXPECT_EQ(Transacoes("S-2200", 3), 1);
}

// Phasing group 4: the salary change after the phasing date is one S-2206
// of table FUNCSALARIO, the one on the admission date none; the termination
// after it an S-2299, written once.
TEST_P(CargaInicialeSocial, Grupo4AlteracoesPosFaseamento) {
  for (const char* d : {"2018-02-01", "2022-03-01"})
    Exec(
        std::string("INSERT INTO FUNCSALARIO (CODIGOEMPRESA, CODIGOFUNCCONTR, DATAINICIAL, SEQ, TIPOSALARIO, "
                    "VALORSAL) VALUES (3, 1, DATE '") +
        d + "', 1, 1, 3000)");
  Exec("UPDATE FUNCCONTRATO SET DATADEM = DATE '2024-05-31' WHERE CODIGOEMPRESA = 3");
  Exec(
      "INSERT INTO RESCISAO (CODIGOEMPRESA, CODIGOFUNCCONTR, COMPLEMENTAR, DATARESC) VALUES (3, 1, 0, DATE "
      "'2024-05-31')");
  const auto r = Iniciais("3", "2", "", "2200", {{"pDataLimite", "01/01/2018"}});
  ASSERT_EQ(r.Codigo, pl::csConcluido) << r.Mensagem << Arvore(r);
  EXPECT_EQ(Transacoes("S-2200", 3), 1);
  EXPECT_EQ(Transacoes("S-2206", 3), 1);
  EXPECT_EQ(
      Contar("SELECT COUNT(*) FROM ESOCIALDADOSS2206 WHERE CODIGOEMPRESA = 3 AND TABELA = 'FUNCSALARIO' AND "
             "DATAALTERACAO = DATE '2022-03-01'"),
      1);
  EXPECT_EQ(Transacoes("S-2299", 3), 1);
}

// Consistency findings stop a desktop run before anything is written: a
// branch lotação without its head-office relation, a contract type of
// undefined bond.
TEST_P(CargaInicialeSocial, InconsistenciasParamAntesDeGravar) {
  Exec("INSERT INTO LOTACAO (CODIGOEMPRESA, CODIGOLOTACAO, DESCRLOTACAO) VALUES (2, 7, 'Obra Centro')");
  Exec("INSERT INTO LOTACAOEMPRESA (CODIGOEMPRESA, CODIGOLOTACAO) VALUES (2, 7)");
  auto r = Iniciais("1;2", "1", "1000;1020");
  EXPECT_NE(r.Codigo, pl::csConcluido);
  EXPECT_TRUE(Contem(r, "Existem dados a serem ajustados. Verifique as mensagens.")) << r.Mensagem;
  EXPECT_TRUE(Contem(r, "Lotação não relacionado com a Matriz: Emp 2 Lotação: 7-Obra Centro")) << Arvore(r);
  EXPECT_EQ(TodasTransacoes(), 0);
  EXPECT_EQ(Nivel(1), "0");

  Contrato(1, 9, 5, 3);
  r = Iniciais("1", "2", "", "2200");
  EXPECT_NE(r.Codigo, pl::csConcluido);
  EXPECT_TRUE(Contem(r, "Tipo de contrato com Vínculo Indefinidos para: 3 - Indefinido")) << Arvore(r);
  EXPECT_EQ(TodasTransacoes(), 0);
}

// In the cloud edition the findings go to the tree and the run goes on.
TEST_P(CargaInicialeSocial, InconsistenciasNaNuvemNaoParam) {
  Exec("INSERT INTO LOTACAO (CODIGOEMPRESA, CODIGOLOTACAO, DESCRLOTACAO) VALUES (2, 7, 'Obra Centro')");
  Exec("INSERT INTO LOTACAOEMPRESA (CODIGOEMPRESA, CODIGOLOTACAO) VALUES (2, 7)");
  pl::SetEhCloud(true);
  const auto r = Iniciais("1;2", "1", "1000;1020");
  pl::SetEhCloud(false);
  ASSERT_EQ(r.Codigo, pl::csConcluido) << r.Mensagem << Arvore(r);
  EXPECT_TRUE(Contem(r, "Lotação não relacionado com a Matriz: Emp 2 Lotação: 7-Obra Centro")) << Arvore(r);
  EXPECT_EQ(Transacoes("S-1000", 1), 1);
}

// Refusals and failures: no configuration for the filters; a failure inside
// the run undoes the whole load (the establishment code does not fit the
// bookkeeping row).
TEST_P(CargaInicialeSocial, SemConfiguracaoEFalhaDesfazTudo) {
  Exec("INSERT INTO EMPRESA (CODIGOEMPRESA, NOMEEMPRESA) VALUES (9, 'Sem eSocial')");
  auto r = Iniciais("9", "1", "1000");
  EXPECT_NE(r.Codigo, pl::csConcluido);
  EXPECT_TRUE(Contem(r,
                     "Não foi localizada nenhuma empresa com configurações do eSocial para os filtros "
                     "informados."))
      << r.Mensagem;

  Estab(1, 40000);
  r = Iniciais("1", "1", "1000;1005", "", {{"pEstabs", "1;40000"}});
  EXPECT_NE(r.Codigo, pl::csConcluido);
  EXPECT_TRUE(Contem(r, "Houve problemas na geração dos Eventos Iniciais.Erro Gravando os faseamentos "))
      << r.Mensagem;
  EXPECT_EQ(TodasTransacoes(), 0);
  EXPECT_EQ(Contar("SELECT COUNT(*) FROM ESOCIALXML"), 0);
  EXPECT_EQ(Contar("SELECT COUNT(*) FROM FASEAMENTOESOCIAL"), 0);
  EXPECT_EQ(Nivel(1), "0");
  // and no company stays locked: the next run goes through
  r = Iniciais("1", "1", "1000");
  EXPECT_EQ(r.Codigo, pl::csConcluido) << r.Mensagem;
  EXPECT_EQ(Transacoes("S-1000", 1), 1);
}

// The combined screen: table and non-periodic lists run the initial screen
// twice, first as type 1 then as type 2 (the level ends at 2); only the
// occupational-safety list starts nothing.
TEST_P(CargaInicialeSocial, TelaCargaInicialCombinada) {
  auto r = Rodar("TnMoxDPeSocialGerarEventosCargaInicial", {{"pCodigoEmpresa", "1"},
                                                            {"pDataLimite", "01/08/2025"},
                                                            {"pEventoInicialTabela", "1000"},
                                                            {"pEventoInicialNaoPeriodico", "2200"}});
  ASSERT_EQ(r.Codigo, pl::csConcluido) << r.Mensagem << Arvore(r);
  EXPECT_EQ(Transacoes("S-1000", 1), 1);
  EXPECT_EQ(Transacoes("S-2200", 1), 2);
  EXPECT_EQ(Nivel(1), "2");

  const int antes = TodasTransacoes();
  r = Rodar("TnMoxDPeSocialGerarEventosCargaInicial",
            {{"pCodigoEmpresa", "1"}, {"pDataLimite", "01/08/2025"}, {"pEventoInicialSST", "2240"}});
  EXPECT_EQ(r.Codigo, pl::csConcluido) << r.Mensagem << Arvore(r);
  EXPECT_EQ(TodasTransacoes(), antes);
  EXPECT_TRUE(Contem(r, "nenhuma geração foi iniciada")) << Arvore(r);
}

}  // namespace teste
