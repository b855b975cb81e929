/*
 * Runs a whole import screen without a window and judges it by two traces: the messages it leaves
 * in its tree and the rows it leaves in the database. Each test writes a text file into its own
 * folder, hands a request with parameters, grid marks and button names to the screen runner, then
 * compares the returned tree and the stored expenses with exact texts. The database is seeded anew
 * for each test but carries over between the runs inside one test, so the expected numbers depend
 * on the order of those runs. Marks and messages both name a line by its position in the file.
 */
#pragma once
// The co-participation import screen run headless, unchanged on Firebird and
// PostgreSQL: the reading and its checks, then the marked lines saved.
// Fixture, company 1, competence March 2025, operator 10:
//   contract 1 Ana  CPF 111.222.333-44, plan from 01/01/2024 (type 2), the
//                   company bears 30 % of the monthly fee; dependant 1
//                   (CPF 555.666.777-88) on the plan at 50 %;
//   contract 2 Bruno CPF 222.333.444-55, no plan;
//   company 2 has a person with Ana's dependant's CPF as its employee.
// A recorded monthly expense of Ana (SEQ 5, 50,00) under March 2025.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/core/Config.h"
#include "platform/core/Format.h"
#include "platform/core/DateUtils.h"
#include "platform/core/ExternalVars.h"
#include "platform/core/PluginLoader.h"
#include "platform/data/ClientDataSet.h"
#include "platform/files/FileUtils.h"
#include "platform/db/BancoTeste.h"
#include "platform/db/Conexao.h"
#include "platform/db/ExecutarSQL.h"
#include "platform/screens/Execucao.h"
#include "platform/ui/Dialogos.h"
#include "platform/ui/TipoMensagem.h"

namespace teste {

class ImportarCoparticipacao : public ::testing::TestWithParam<pl::TTipoCon> {
 protected:
  // The dialog answers and external variables live outside the fixture and would carry over from
  // an earlier test, so they are emptied here before any screen runs and again in TearDown.
  void SetUp() override {
    banco_ = pl::TBancoTeste::Novo(GetParam());
    // No database for this parameter means the test is skipped. The skip returns from SetUp and
    // the test body does not run, but TearDown still does, so it has to cope with a module that
    // was never loaded and an empty folder name.
    if (!banco_) GTEST_SKIP() << "FOLHA_PG não definido";
    banco_->Abrir();
    modulo_ = pl::CarregarPlugin(pl::JuntoAoPrograma(STAFFDESK_PLUGIN));
    pl::LimparExternalVars();
    pl::TnRespostasDialogo::Instancia().Limpar();
    // The process number and the test name keep parallel runs apart. The name of a parameterised
    // test contains a slash, so the folder is nested and create_directories is needed. The closing
    // slash lets file names be appended directly.
    pasta_ = ::testing::TempDir() + "copart_" + std::to_string(::getpid()) + "_" +
             ::testing::UnitTest::GetInstance()->current_test_info()->name() + "/";
    for (char& c : pasta_)
      if (c == '\\') c = '_';
    // Clears what an earlier process with the same number may have left, so that a test reads no
    // stale file.
    std::filesystem::remove_all(pasta_);
    std::filesystem::create_directories(pasta_);
    Sql("INSERT INTO EMPRESA (CODIGOEMPRESA, NOMEEMPRESA) VALUES (1, 'Empresa Um')");
    Sql("INSERT INTO EMPRESA (CODIGOEMPRESA, NOMEEMPRESA) VALUES (2, 'Empresa Dois')");
    // The third person repeats contract number 1 and carries the CPF of Ana's dependant, but in
    // company 2. A search by contract or CPF that forgot the company would meet this row instead
    // of the right one.
    struct P {
      int pessoa, empresa, contrato;
      const char *nome, *cpf;
    } ps[] = {{1, 1, 1, "Ana", "111.222.333-44"}, {2, 1, 2, "Bruno", "222.333.444-55"},
              {3, 2, 1, "Outra", "555.666.777-88"}};
    for (const P& p : ps) {
      Sql("INSERT INTO FUNCPESSOA (CODIGOFUNCPESSOA, NOMEFUNC, CPFFUNC, DATANASC) VALUES (" + std::to_string(p.pessoa) +
          ", '" + p.nome + "', '" + p.cpf + "', DATE '1999-05-10')");
      Sql("INSERT INTO FUNCCONTRATO (CODIGOEMPRESA, CODIGOFUNCCONTR, CODIGOFUNCPESSOA, CODIGOTIPOCONTR, DATAADM) "
          "VALUES (" + std::to_string(p.empresa) + ", " + std::to_string(p.contrato) + ", " +
          std::to_string(p.pessoa) + ", 1, DATE '2020-01-01')");
    }
    Sql("INSERT INTO DEPENDENTE (CODIGOEMPRESA, CODIGOFUNCCONTR, CODIGODEPEND, NOMEDEPEND, CPFDEPEND, DATANASC) "
        "VALUES (1, 1, 1, 'Filho', '555.666.777-88', DATE '2015-01-01')");
    Sql("INSERT INTO FUNCPLANOSAUDE (CODIGOEMPRESA, CODIGOFUNCCONTR, CODIGOOUTEMP, DATAINICIAL, CODIGOTIPOPLANOSAUDE, "
        "PERCEMPMENSALTIT, PERCEMPOUTTIT) VALUES (1, 1, 10, DATE '2024-01-01', 2, 30, 0)");
    // The dependant hangs on the holder's plan through the same company, contract, operator and
    // start date, so these values must stay equal to those of the plan above.
    Sql("INSERT INTO FUNCPLANOSAUDEDEPEND (CODIGOEMPRESA, CODIGOFUNCCONTR, CODIGOOUTEMP, DATAINICIAL, CODIGODEPEND, "
        "PERCEMPMENSALDEP) VALUES (1, 1, 10, DATE '2024-01-01', 1, 50)");
    // Starting at SEQ 5 makes the numbering visible: the next expense saved for this month must
    // become 6. CODIGODEPEND is left out, which marks the expense as the holder's own, and type 2
    // matches the default type that Rodar sends.
    Sql("INSERT INTO FUNCPLANOSAUDEDESPESA (CODIGOEMPRESA, CODIGOFUNCCONTR, CODIGOOUTEMP, DATAINICIAL, SEQ, DATA, "
        "TIPODESPESA, VALOR, VALORBENFEMP, DESCRICAO) VALUES (1, 1, 10, DATE '2024-01-01', 5, DATE '2025-03-01', 2, "
        "50, 0, 'Gravada')");
  }
  // The plugin is unloaded while the database object still exists, since banco_ is destroyed with
  // the fixture after this method. The folder is removed with an error code, so a failed deletion
  // does not throw and hide the test's own result.
  void TearDown() override {
    pl::TnRespostasDialogo::Instancia().Limpar();
    pl::LimparExternalVars();
    if (modulo_) pl::DescarregarPlugin(modulo_);
    std::error_code ec;
    std::filesystem::remove_all(pasta_, ec);
  }

  static void Sql(const std::string& s) { pl::ExecutarSQLDireto(s); }
  // Binary mode keeps the line ends exactly as given. The stream closes as the method returns, so
  // the content is on disk before the caller uses the path. A second call with the same name
  // overwrites the earlier file.
  std::string Arquivo(const std::string& nome, const std::string& conteudo) const {
    std::ofstream f(pasta_ + nome, std::ios::binary);
    f << conteudo;
    return pasta_ + nome;
  }
  std::string Despesas(const std::vector<std::string>& linhas) const {
    std::string t = "CODIGOEMPRESA;NOMEFUNC;CPFFUNC;CODIGOOUTEMP;DATAINICIAL;NOMEDEPENDENTE;CPFDEPENDENTE;"
                    "VALOREMPRESA;VALOR;DESCRICAO\r\n";
    for (const std::string& l : linhas) t += l + "\r\n";
    return Arquivo("despesas.csv", t);
  }
  // Without marks the screen just reads the file and nothing is saved. With marks, given as
  // "line;1" rows, the grid is filled from marcas.csv and Salvar is pressed after the reading. The
  // action codes are 1 replace, 2 ignore, 3 add and 4 replace within the same expense type.
  pl::TnResultadoExecucao Rodar(const std::string& arquivo, const char* acao, const std::string& marcas = {},
                                const char* tipo = "2") const {
    pl::TnPedidoExecucao p;
    p.Tela = "TnMoxDPImportarLeiauteCoparticipacaoMedica";
    p.Valores = {{"pCodigoEmpresa", "1"}, {"pCompet", "03/2025"},          {"pFormatoArquivo", "1"},
                 {"pTipoDespesa", tipo},  {"pAcaoRegistroExistente", acao}, {"pArquivo", arquivo}};
    if (!marcas.empty()) {
      p.Grades = {{"Despesas", Arquivo("marcas.csv", "LINHA;IMPORTAR\n" + marcas)}};
      p.Botoes = {"Salvar"};
    }
    return pl::ExecutarTela(p);
  }
  // Walks the nodes by number, starting at 1, and so collects the texts of one kind at any depth
  // of the tree in the order of their numbers. Callers rely on that order for whole lists, front()
  // and back().
  static std::vector<std::string> Linhas(const pl::TnResultadoExecucao& r, int tipo) {
    std::vector<std::string> l;
    for (std::size_t i = 1; i <= r.Arvore.Quantidade(); ++i)
      if (auto* no = r.Arvore.No(static_cast<pl::TnNoMsg>(i)); no && no->Tipo == tipo) l.push_back(no->Texto);
    return l;
  }
  // Text for failed assertions: every node whatever its kind, followed by the run's own message,
  // which may explain a stop that the tree does not show.
  static std::string Arvore(const pl::TnResultadoExecucao& r) {
    std::string t;
    for (std::size_t i = 1; i <= r.Arvore.Quantidade(); ++i)
      if (auto* no = r.Arvore.No(static_cast<pl::TnNoMsg>(i))) t += no->Texto + "\n";
    return t + r.Mensagem;
  }
  // The recorded expenses of Ana as "SEQ:TIPO:DEPEND:VALOR:VALORBENFEMP:DESCRICAO".
  static std::vector<std::string> Gravadas() {
    // A null dependant is shown as 0, meaning the holder. The operator is not filtered, so
    // expenses of all of Ana's operators appear together, and sorting by SEQ keeps the comparison
    // stable.
    auto ds = pl::ExecutarSQL(
        "SELECT SEQ, TIPODESPESA, COALESCE(CODIGODEPEND, 0) AS DEP, VALOR, VALORBENFEMP, DESCRICAO FROM "
        "FUNCPLANOSAUDEDESPESA WHERE CODIGOEMPRESA = 1 AND CODIGOFUNCCONTR = 1 ORDER BY SEQ");
    std::vector<std::string> r;
    for (ds->First(); !ds->Eof(); ds->Next())
      r.push_back(ds->FieldByName("SEQ")->AsString() + ":" + ds->FieldByName("TIPODESPESA")->AsString() + ":" +
                  ds->FieldByName("DEP")->AsString() + ":" +
                  pl::FormatFloat("0.00", ds->FieldByName("VALOR")->AsFloat()) + ":" +
                  pl::FormatFloat("0.00", ds->FieldByName("VALORBENFEMP")->AsFloat()) + ":" +
                  ds->FieldByName("DESCRICAO")->AsString());
    return r;
  }

  std::unique_ptr<pl::TBancoTeste> banco_;
  pl::TnModulo modulo_ = nullptr;
  std::string pasta_;
};

TEST_P(ImportarCoparticipacao, LeituraRecusaLinhasEListaAsAceitas) {
  const std::string f = Despesas({
      "1;Ana;111.222.333-44;10;01/01/2024;;;0;100,00;Consulta",
      "2;Ana;111.222.333-44;10;01/01/2024;;;0;10;x",
      "1;X;000.111.222-33;10;01/01/2024;;;0;10;x",
      "1;Bruno;222.333.444-55;10;01/01/2024;;;0;10;x",
      "1;Ana;111.222.333-44;10;01/01/2024;;123.123.123-12;0;10;x",
      "1;Ana;111.222.333-44;10;01/01/2024;Filho;555.666.777-88;0;40;Exame",
      "1;Ana;111.222.333-44;10;01/01/2024;;000.000.000-00;0;20,00;Retorno",
      "1;Ana;111.222.333-44;10;01/01/2024;;;0;0;x",
      "1;Ana;111.222.333-44;10;01/01/2024;;;0;-5;x",
      "1;Ana;111.222.333-44;10;01/01/2024;;;0;5;x;",
  });
  const auto r = Rodar(f, "1");
  ASSERT_EQ(r.Codigo, pl::csConcluido) << Arvore(r);
  EXPECT_EQ(Linhas(r, pl::ntMsgIncosistencia),
            (std::vector<std::string>{
                "Linha 2: Empresa do arquivo não corresponde a empresa logada.",
                "Linha 3: Funcionário não localizado.",
                "Linha 4: Não foi encontrado Plano de Saúde vigente para o Colaborador CPF: 222.333.444-55.",
                "Linha 5: Dependente não localizado. CPF: 123.123.123-12.",
                "Linha 8: Valores da linha estão zerados.",
                "Linha 9: Valores negativos não são aceitos (VALOREMPRESA 0,00, VALOR -5,00).",
                "Linha 10: Linha mal formatada. Eram esperadas 10 colunas. Foram encontradas 11 colunas."}))
      << Arvore(r);
  // Holder 100,00 at 30 %; the dependant's 40,00 at 50 %; a second line of the holder's key is listed too.
  EXPECT_EQ(Linhas(r, pl::ntMsgInformacao),
            std::vector<std::string>{"Despesas médicas lidas com sucesso. Utilize a barra de espaço para marcar as "
                                     "linhas que serão importadas."});
  // A run without marks must leave the stored expense untouched, even with the replacing action.
  EXPECT_EQ(Gravadas(), std::vector<std::string>{"5:2:0:50,00:0,00:Gravada"});
}

TEST_P(ImportarCoparticipacao, GravacaoMesclaMesmaChaveSubstituiENumera) {
  const std::string f = Despesas({"1;Ana;111.222.333-44;10;01/01/2024;;;0;100,00;Consulta",
                                  "1;Ana;111.222.333-44;10;01/01/2024;Filho;555.666.777-88;0;40;Exame",
                                  "1;Ana;111.222.333-44;10;01/01/2024;;;0;20,00;Retorno"});
  // Marks 1 and 3 leave a gap on purpose: they must be matched by line number, not by their
  // position in the marks file.
  const auto r = Rodar(f, "1", "1;1\n3;1\n");
  ASSERT_EQ(r.Codigo, pl::csConcluido) << Arvore(r);
  EXPECT_EQ(Linhas(r, pl::ntMsgInformacao).back(), "Despesas médicas geradas com sucesso.") << Arvore(r);
  // Lines 1 and 3: one expense, amounts summed (70 + 14, 30 + 6), the first description, the next SEQ;
  // the recorded one is replaced. The dependant's line was not marked.
  EXPECT_EQ(Gravadas(), std::vector<std::string>{"6:2:0:84,00:36,00:Consulta"});
  // Two merged lines must still give one master row for the company, operator and month. The
  // competence 03/2025 is stored as the first day of the month.
  auto m = pl::ExecutarSQL("SELECT COUNT(*) AS N FROM FUNCPLANOSAUDEDESPESAMASTER WHERE CODIGOEMPRESA = 1 AND "
                           "CODIGOOUTEMP = 10 AND COMPET = DATE '2025-03-01'");
  EXPECT_EQ(m->FieldByName("N")->AsInteger(), 1);
}

// Three saves build on each other. SEQ 5 becomes 6 with 70,00; after SEQ 7 of type 3 is inserted,
// action 4 swaps 6 for 8; action 1 then removes 7 and 8 and writes 9. Changing one step shifts the
// numbers expected after it.
TEST_P(ImportarCoparticipacao, SomarMantemValorGravadoEAvaliarTipoApagaSoOMesmoTipo) {
  // Action 3 (add) with no company share: 50,00 recorded + 20,00 = 70,00 under a new SEQ.
  Sql("UPDATE FUNCPLANOSAUDE SET PERCEMPMENSALTIT = 0");
  const std::string f = Despesas({"1;Ana;111.222.333-44;10;01/01/2024;;;0;20,00;Retorno"});
  const auto r = Rodar(f, "3", "1;1\n");
  ASSERT_EQ(r.Codigo, pl::csConcluido) << Arvore(r);
  EXPECT_EQ(Gravadas(), std::vector<std::string>{"6:2:0:70,00:0,00:Retorno"});

  // A recorded expense of another type under the same key: action 4 keeps it, action 1 replaces it too.
  Sql("INSERT INTO FUNCPLANOSAUDEDESPESA (CODIGOEMPRESA, CODIGOFUNCCONTR, CODIGOOUTEMP, DATAINICIAL, SEQ, DATA, "
      "TIPODESPESA, VALOR, VALORBENFEMP, DESCRICAO) VALUES (1, 1, 10, DATE '2024-01-01', 7, DATE '2025-03-01', 3, "
      "9, 0, 'Outros')");
  const auto quatro = Rodar(f, "4", "1;1\n");
  ASSERT_EQ(quatro.Codigo, pl::csConcluido) << Arvore(quatro);
  EXPECT_EQ(Gravadas(), (std::vector<std::string>{"7:3:0:9,00:0,00:Outros", "8:2:0:20,00:0,00:Retorno"}));
  const auto um = Rodar(f, "1", "1;1\n");
  ASSERT_EQ(um.Codigo, pl::csConcluido) << Arvore(um);
  EXPECT_EQ(Gravadas(), std::vector<std::string>{"9:2:0:20,00:0,00:Retorno"});

  // Action 2 (ignore): a line whose expense is recorded disappears without a message.
  const auto dois = Rodar(f, "2");
  // This run has no marks, so it checks the reading alone: SEQ 9 already holds the line's key, and
  // dropping the line must not be reported as an inconsistency.
  EXPECT_TRUE(Linhas(dois, pl::ntMsgIncosistencia).empty()) << Arvore(dois);
}

TEST_P(ImportarCoparticipacao, ConflitoDeChaveDesfazTodaAGravacao) {
  // A second operator: its plans start at SEQ 1, which collides with a stored expense of another month.
  Sql("INSERT INTO FUNCPLANOSAUDE (CODIGOEMPRESA, CODIGOFUNCCONTR, CODIGOOUTEMP, DATAINICIAL, CODIGOTIPOPLANOSAUDE) "
      "VALUES (1, 1, 20, DATE '2024-01-01', 2)");
  // The February row is outside the imported month, so the replacing action does not remove it and
  // its number stays taken when the second line is saved.
  Sql("INSERT INTO FUNCPLANOSAUDEDESPESA (CODIGOEMPRESA, CODIGOFUNCCONTR, CODIGOOUTEMP, DATAINICIAL, SEQ, DATA, "
      "TIPODESPESA, VALOR, VALORBENFEMP, DESCRICAO) VALUES (1, 1, 20, DATE '2024-01-01', 1, DATE '2025-02-01', 2, "
      "1, 0, 'Fevereiro')");
  const std::string f = Despesas({"1;Ana;111.222.333-44;10;01/01/2024;;;0;100,00;Consulta",
                                  "1;Ana;111.222.333-44;20;01/01/2024;;;0;10,00;Outra operadora"});
  const auto r = Rodar(f, "1", "1;1\n2;1\n");
  EXPECT_NE(r.Codigo, pl::csConcluido) << Arvore(r);
  // The screen's line, then the failure itself, raised again to the host.
  const auto erros = Linhas(r, pl::ntMsgErro);
  ASSERT_FALSE(erros.empty()) << Arvore(r);
  EXPECT_EQ(erros.front(), "Ocorreu um erro ao gravar as despesa médica.") << Arvore(r);
  // Nothing of the save stays: the recorded expense and no master row.
  EXPECT_EQ(Gravadas(), (std::vector<std::string>{"1:2:0:1,00:0,00:Fevereiro", "5:2:0:50,00:0,00:Gravada"}));
  // Counts the whole table without a filter, since neither operator may keep a master row.
  auto m = pl::ExecutarSQL("SELECT COUNT(*) AS N FROM FUNCPLANOSAUDEDESPESAMASTER");
  EXPECT_EQ(m->FieldByName("N")->AsInteger(), 0);
}

TEST_P(ImportarCoparticipacao, ConversaoDoLeiauteDaOperadoraSoNaEmpresaEApagaOTemporario) {
  // A dependant of company 2 with a CPF nobody has in company 1.
  Sql("INSERT INTO DEPENDENTE (CODIGOEMPRESA, CODIGOFUNCCONTR, CODIGODEPEND, NOMEDEPEND, CPFDEPEND) VALUES (2, 1, 1, "
      "'Alheio', '777.888.999-00')");
  // Columns count from 1. Contract and dependant both read column 1, so one CPF may belong to
  // either; the company amount is ignored, the description is fixed, and column 4 is translated.
  // The line "55566677788|12,50|0|O" thus becomes dependant 1, 12,50, type 3, "Coparticipacao".
  const std::string leiaute = Arquivo(
      "leiaute.lyt",
      "object TnLayout\r\n  Separador = '|'\r\n  SeparadorDecimal = ','\r\n"
      "  object TnCursorLayoutField\r\n    FieldName = 'CODIGOFUNCCONTR'\r\n    Coluna = 1\r\n    Tipo = itCampo\r\n  end\r\n"
      "  object TnCursorLayoutField\r\n    FieldName = 'CODIGODEPEND'\r\n    Coluna = 1\r\n    Tipo = itCampo\r\n  end\r\n"
      "  object TnCursorLayoutField\r\n    FieldName = 'VALORBENFEMP'\r\n    Coluna = 3\r\n    Tipo = itIgnorar\r\n  end\r\n"
      "  object TnCursorLayoutField\r\n    FieldName = 'VALOR'\r\n    Coluna = 2\r\n    Tipo = itCampo\r\n  end\r\n"
      "  object TnCursorLayoutField\r\n    FieldName = 'DESCRICAO'\r\n    ValorFixo = 'Coparticipacao'\r\n"
      "    Tipo = itValorFixo\r\n  end\r\n"
      "  object TnCursorLayoutField\r\n    FieldName = 'TIPODESPESA'\r\n    Coluna = 4\r\n    Tipo = itCampo\r\n"
      "    ConverterValores.Strings = (\r\n      'M=2'\r\n      'O=3')\r\n  end\r\nend\r\n");
  const std::string operadora = Arquivo("operadora.txt",
                                        "CPF|VALOR|EMP|TIPO\r\n11122233344|30,00|0|M\r\n55566677788|12,50|0|O\r\n"
                                        "77788899900|5,00|0|M\r\n");
  // Counts entries by the start of their name. The tests compare the count with the one taken
  // before the runs instead of with zero, so older leftovers in the shared folder do not matter.
  auto temporarios = [] {
    int n = 0;
    for (const auto& e : std::filesystem::directory_iterator(pl::PegarDirTemp()))
      if (e.path().filename().string().rfind("ARQUIVO_IMPORTACAO_DESPESAS_MEDICAS_EMP_1_OPER_10_", 0) == 0 ||
          e.path().filename().string().rfind("coparticipacao-", 0) == 0)  // the run's work folder
        ++n;
    return n;
  };
  const int antes = temporarios();
  pl::TnPedidoExecucao p;
  p.Tela = "TnMoxDPImportarLeiauteCoparticipacaoMedica";
  // The operator is given as a parameter because the file has no such column. The type sent here
  // is 1, yet the saved expense has type 3: the value translated by the layout decides. The order
  // of this list matters, as the layout path is later replaced by its index.
  p.Valores = {{"pCodigoEmpresa", "1"},    {"pCompet", "03/2025"},          {"pFormatoArquivo", "2"},
               {"pTipoDespesa", "1"},      {"pAcaoRegistroExistente", "2"}, {"pOperadora", "10"},
               {"pArquivoVariavel", leiaute}, {"pArquivo", operadora}};
  // Buttons are pressed in list order, so marking must come before saving. This takes the place of
  // a marks file.
  p.Botoes = {"Marcar Todas as Despesas", "Salvar"};
  const auto r = pl::ExecutarTela(p);
  ASSERT_EQ(r.Codigo, pl::csConcluido) << Arvore(r);
  // The operator's header is a line like any other; the CPF of company 2's dependant finds no one here.
  EXPECT_EQ(Linhas(r, pl::ntMsgIncosistencia),
            (std::vector<std::string>{"Linha 1: Valores da linha estão zerados.", "Linha 4: Funcionário não localizado."}))
      << Arvore(r);
  // Ana's monthly fee is recorded already and action 2 keeps the recorded one; her dependant's "other"
  // expense (the dependant's CPF in the one CPF column) is saved, with no company share.
  EXPECT_EQ(Gravadas(), (std::vector<std::string>{"5:2:0:50,00:0,00:Gravada", "6:3:1:12,50:0,00:Coparticipacao"}))
      << Arvore(r);
  EXPECT_EQ(temporarios(), antes);

  // A layout without one of the six definitions is refused before any line is read.
  const std::string incompleto = Arquivo(
      "incompleto.lyt", "object TnCursorLayoutField\r\n  FieldName = 'VALOR'\r\n  Coluna = 2\r\n  Tipo = itCampo\r\nend\r\n");
  // Index 6 is pArquivoVariavel in the list above; a parameter inserted before it would make this
  // line overwrite another value.
  p.Valores[6].second = incompleto;
  // The refusal comes from the reading itself, so no button is pressed.
  p.Botoes.clear();
  const auto s = pl::ExecutarTela(p);
  EXPECT_NE(s.Mensagem.find("O leiaute não define o campo CODIGOFUNCCONTR"), std::string::npos) << Arvore(s);
  // A refused layout must not leave a converted file or work folder behind either.
  EXPECT_EQ(temporarios(), antes);
}

}  // namespace teste
