#pragma once
// The screens beside the automated run, on the demo data set, run unchanged
// on Firebird and on PostgreSQL: the copy of a configuration and the
// calculation-period creation of the cloud assistant.
#include "platform/screens/Grade.h"
#include "platform/screens/Painel.h"
#include "staffdesk/tests/support/CasosCalculoAutomatizado.h"

namespace teste_calcauto {

class CasosCalcAutoPeriferia : public CasosCalculoAutomatizado {
 protected:
  // The tables a copy writes, the union ones included.
  static const std::vector<std::string>& TabelasConfig() {
    static const std::vector<std::string> t = {
        "CFGCALCAUTOINICIAL",        "CFGCALCAUTOCALCULO",        "CFGCALCAUTORRCALCULO",
        "CFGCALCAUTOGPS",            "CFGCALCAUTORRGPS",          "CFGCALCAUTOGUIASFEDERAIS",
        "CFGCALCAUTORRGUIASFEDERAIS", "CFGCALCAUTOSEFIP",         "CFGCALCAUTORRSEFIP",
        "CFGCALCAUTOGERCONTABEIS",   "CFGCALCAUTORRGERCONTABEIS", "CFGCALCAUTOHOLERITE",
        "CFGCALCAUTORRHOLERITE",     "CFGCALCAUTOEXPORTSAL",      "CFGCALCAUTOSINDICAL",
        "CFGCALCAUTORRSINDICAL"};
    return t;
  }
  // Configuration 1 with every section and every report table.
  static void ConfigCompleta() {
    Config(std::string(kPassosTodos) + ";EXPORTSAL", kTodasSecoes);
    for (const char* s : {
             "INSERT INTO CFGCALCAUTOEXPORTSAL (CODIGOCONFIG, BANCO, GERARSEPFILIAL) VALUES (1, 341, 1)",
             "INSERT INTO CFGCALCAUTORRCALCULO (CODIGOCONFIG, PTIPOREL, PENVIOAUTOFENDO) VALUES (1, '2', '1')",
             "INSERT INTO CFGCALCAUTORRGPS (CODIGOCONFIG, PORDENAR) VALUES (1, '1')",
             "INSERT INTO CFGCALCAUTORRGUIASFEDERAIS (CODIGOCONFIG, PTIPO) VALUES (1, '3')",
             "INSERT INTO CFGCALCAUTORRSEFIP (CODIGOCONFIG, PLISTAR) VALUES (1, '1')",
             "INSERT INTO CFGCALCAUTORRGERCONTABEIS (CODIGOCONFIG, PNIVELORG) VALUES (1, '2')",
             "INSERT INTO CFGCALCAUTORRHOLERITE (CODIGOCONFIG, MENSAGEM) VALUES (1, 'Bom mês')",
             "INSERT INTO CFGCALCAUTORRSINDICAL (CODIGOCONFIG, PTIPOGRCS, PQUEBRAPAGINA) VALUES (1, '2', '1')",
             "UPDATE CFGCALCAUTOSINDICAL SET CFGCALCAUTOSINDICALRR = '1;2', ENVIOAUTOFENDO = 1 WHERE CODIGOCONFIG = 1",
         })
      pl::ExecutarSQLDireto(s);
  }
  // The number of rows of the configuration in each table, in order.
  static std::vector<int> LinhasConfig(int config) {
    std::vector<int> r;
    for (const std::string& t : TabelasConfig())
      r.push_back(pl::ExecutarSQL("SELECT COUNT(*) FROM " + t + " WHERE CODIGOCONFIG = :C", pl::Variant(config))
                      ->Fields(0)
                      ->AsInteger());
    return r;
  }
  static std::string Valor(const std::string& sql) {
    auto ds = pl::ExecutarSQL(sql);
    if (ds->IsEmpty()) return "-";
    std::string r;
    for (int i = 0; i < ds->FieldCount(); ++i)
      r += (i ? "|" : "") + (ds->Fields(i)->IsNull() ? std::string("null") : ds->Fields(i)->AsString());
    return r;
  }
  // Runs the copy with these items; the dialogs shown go to dialogos_.
  void Duplicar(const std::vector<std::pair<const char*, std::string>>& itens) {
    auto& respostas = pl::TnRespostasDialogo::Instancia();
    respostas.Limpar();
    respostas.SetRegistro([this](const pl::TnRegistroDialogo& r) {
      dialogos_.push_back(r.Texto + "#" + std::to_string(r.Tipo));
    });
    respostas.Adicionar("Código duplicado", "ok");
    struct TFim {
      ~TFim() {
        pl::TnRespostasDialogo::Instancia().SetRegistro(nullptr);
        pl::TnRespostasDialogo::Instancia().Limpar();
      }
    } fim;
    arvore_ = pl::TnListaMensagem();
    ComTela("TnMoxDPDuplicarConfigCalcAuto", [&](pl::TnDMDovodOroza& tela) {
      tela.CriarForm();
      tela.SetMsgTreeExibir(true);
      for (const auto& [alias, valor] : itens) tela.SetControlValues(alias, valor);
      tela.Executar();
    });
  }
  // The message of the EnParam the copy raises ("" when it passes).
  std::string RecusaDuplicar(const std::vector<std::pair<const char*, std::string>>& itens) {
    try {
      Duplicar(itens);
    } catch (const pl::EnParam& e) {
      return std::string(e.Alias()) + ": " + e.what();
    }
    return "";
  }

  // Runs the cloud period creation; the tree stays in arvore_.
  void CriarPeriodosCloud(const std::string& tipo, const std::string& compet, const std::string& empresas,
                          const std::string& pagamento = "", const std::string& dia = "",
                          const std::string& grupo = "") {
    pl::TnComponent* dm = pl::CriarDMNovo("TnMoxDPCriarPeriodoCalculoCloud");
    auto* tela = dynamic_cast<pl::TnDMDovodOroza*>(dm);
    ASSERT_NE(tela, nullptr);
    arvore_ = pl::TnListaMensagem();
    struct TFim {
      pl::TnComponent* dm;
      ~TFim() { pl::DestruirDMDefinitivo(dm); }
    } fim{dm};
    tela->CriarForm();
    tela->SetMsgTreeExibir(true);
    tela->SetMsgTreeLista(&arvore_);
    tela->SetControlValues("pCodigoTipoCalc", tipo);
    tela->SetControlValues("pCompetencia", compet);
    tela->SetControlValues("pCodigoGrupoProc", grupo);
    tela->SetControlValues("pEmpresas", empresas);
    tela->SetControlValues("pDataPagamento", pagamento);
    tela->SetControlValues("pDiaPagamento", dia);
    tela->Executar();
    diaPagamento_ = tela->Param("pDiaPagamento");
  }
  static void Empresa(int e, int estab = 1) {
    pl::ExecutarSQLDireto("INSERT INTO EMPRESA (CODIGOEMPRESA, NOMEEMPRESA) VALUES (:E, 'Empresa')", pl::Variant(e));
    pl::ExecutarSQLDireto("INSERT INTO ESTAB (CODIGOEMPRESA, CODIGOESTAB, NOMEESTAB) VALUES (:E, :S, 'Matriz')",
                          pl::VarArrayOf({e, estab}));
  }
  static void Periodo(int empresa, int codigo, int tipo, int a, int m) {
    pl::ExecutarSQLDireto(
        "INSERT INTO PERIODOCALCULO (CODIGOEMPRESA, CODIGOPERCALCULO, CODIGOTIPOCALC, COMPET) VALUES (:E, :P, :T, :C)",
        pl::VarArrayOf({empresa, codigo, tipo, pl::Variant::FromDate(pl::EncodeDate(a, m, 1))}));
  }
  // "code|competence|first|last|payment|direct payment" of the company's periods of a type.
  static std::vector<std::string> PeriodosTipo(int empresa, int tipo) {
    auto ds = pl::ExecutarSQL(
        "SELECT CODIGOPERCALCULO, COMPET, DATAINICIALFOLHA, DATAFINALFOLHA, DATAPGTO, DATAPGTODIRET FROM "
        "PERIODOCALCULO WHERE CODIGOEMPRESA = :E AND CODIGOTIPOCALC = :T ORDER BY COMPET",
        pl::VarArrayOf({empresa, tipo}));
    std::vector<std::string> r;
    auto d = [](const pl::TField* f) {
      return f->IsNull() ? std::string("-") : pl::FormatDateTime("dd/mm/yyyy", f->AsDateTime());
    };
    for (ds->First(); !ds->Eof(); ds->Next())
      r.push_back(ds->Fields(0)->AsString() + "|" + d(ds->Fields(1)) + "|" + d(ds->Fields(2)) + "|" +
                  d(ds->Fields(3)) + "|" + d(ds->Fields(4)) + "|" + d(ds->Fields(5)));
    return r;
  }

  // Company 7, period 1 of May 2030 paid in June, contracts 1234 (dismissed),
  // 1235 and 1236 with their CPFs and registrations.
  static void BaseIdeDmDev() {
    Empresa(7);
    pl::ExecutarSQLDireto("INSERT INTO PERIODOCALCULO (CODIGOEMPRESA, CODIGOPERCALCULO, CODIGOTIPOCALC, COMPET, "
                          "DATAPGTO) VALUES (7, 1, 1, DATE '2030-05-01', DATE '2030-06-05')");
    for (int c : {1234, 1235, 1236}) {
      pl::ExecutarSQLDireto("INSERT INTO FUNCPESSOA (CODIGOFUNCPESSOA, NOMEFUNC, CPFFUNC) VALUES (:P, 'Pessoa', :C)",
                            pl::VarArrayOf({c + 90000, "000000" + std::to_string(c) + "0"}));
      pl::ExecutarSQLDireto(
          "INSERT INTO FUNCCONTRATO (CODIGOEMPRESA, CODIGOFUNCCONTR, CODIGOFUNCPESSOA, CODIGOTIPOCONTR, DATAADM, "
          "DATADEM, MATRICULAESOCIAL) VALUES (7, :C, :P, 1, DATE '2020-01-01', :D, :M)",
          pl::VarArrayOf({c, c + 90000,
                          c == 1234 ? pl::Variant::FromDate(pl::EncodeDate(2030, 5, 20)) : pl::Variant::Null(),
                          "m" + std::to_string(c)}));
      pl::ExecutarSQLDireto(
          "INSERT INTO FUNCPERCALCULO (CODIGOEMPRESA, CODIGOFUNCCONTR, CODIGOPERCALCULO) VALUES (7, :C, 1)",
          pl::Variant(c));
    }
  }
  // An eSocial transaction of the event for the CPF in the competence.
  static void EventoESocial(const char* tabela, long long transacao, const std::string& compet,
                            const std::string& cpf) {
    pl::ExecutarSQLDireto("INSERT INTO ESOCIALTRANSACAO (CODIGOEMPRESA, CODIGOESOCIALTRANSACAO, EVENTO, STATUS, "
                          "OPERACAO) VALUES (7, :T, :E, 8, 0)",
                          pl::VarArrayOf({pl::Variant(static_cast<std::int64_t>(transacao)), tabela + 11}));
    pl::ExecutarSQLDireto(std::string("INSERT INTO ") + tabela +
                              " (CODIGOEMPRESA, CODIGOESOCIALTRANSACAO, COMPET, CPFFUNC) VALUES (7, :T, " +
                              "DATE '" + compet + "', :C)",
                          pl::VarArrayOf({pl::Variant(static_cast<std::int64_t>(transacao)), cpf}));
  }
  // Runs the batch screen, then `depois` on it; the tree stays in arvore_.
  // The grid's rows as "contract|monthly|termination".
  std::vector<std::string> IdeDmDev(const std::vector<std::pair<const char*, std::string>>& itens,
                                    const std::function<void(pl::TnDMDovodOroza&)>& depois = {}) {
    std::vector<std::string> r;
    arvore_ = pl::TnListaMensagem();
    ComTela("TnMoxDPGerareSocialIdeDmDevS1210Cloud", [&](pl::TnDMDovodOroza& tela) {
      tela.CriarForm();
      tela.SetControlValues("pCodigoEmpresa", "7");
      tela.SetControlValues("pCodigoPerCalculo", "1");
      for (const auto& [alias, valor] : itens) tela.SetControlValues(alias, valor);
      tela.Executar();
      if (depois) depois(tela);
      pl::TnGradeTela* g = tela.GetForm().Grade("nClientDataSet");
      ASSERT_NE(g, nullptr);
      pl::TnClientDataSet& ds = *g->DataSet();
      auto t = [&](const char* c) { return ds.FieldByName(c)->IsNull() ? std::string("-") : ds.FieldByName(c)->AsString(); };
      for (ds.First(); !ds.Eof(); ds.Next())
        r.push_back(t("CODIGOFUNCCONTR") + "|" + t("IDEDMDEVMENSAL") + "|" + t("IDEDMDEVRESCISAO"));
    });
    return r;
  }
  static std::vector<std::string> IdeDmDevGravados() {
    auto ds = pl::ExecutarSQL("SELECT CODIGOFUNCCONTR, IDEDMDEVMENSAL, IDEDMDEVRESCISAO FROM ESOCIALIDEDMDEVS1210 "
                              "WHERE CODIGOEMPRESA = 7 ORDER BY 1");
    std::vector<std::string> r;
    auto t = [](const pl::TField* f) { return f->IsNull() ? std::string("-") : f->AsString(); };
    for (ds->First(); !ds->Eof(); ds->Next())
      r.push_back(t(ds->Fields(0)) + "|" + t(ds->Fields(1)) + "|" + t(ds->Fields(2)));
    return r;
  }

  std::vector<std::string> dialogos_;
  std::string diaPagamento_;
};

#define CASOS_CALC_AUTO_PERIFERIA(Fixture)                                                                     \
  TEST_F(Fixture, CopyTakesEveryTableTheUnionOnesIncludedWithItsOwnInitialRow) {                               \
    ConfigCompleta();                                                                                          \
    const std::vector<int> um(TabelasConfig().size(), 1);                                                      \
    ASSERT_EQ(LinhasConfig(1), um);                                                                                  \
    Duplicar({{"pCodigoOrigem", "1"}, {"pCodigoConfig", "2"}, {"pDescricaoConfig", "Folha filial"},            \
              {"pCodigoGrupoProc", "10"}, {"pPastaArquivos", "out/auto"}});                                    \
    EXPECT_EQ(LinhasConfig(2), um);                                                                                  \
    EXPECT_EQ(Valor("SELECT DESCRICAOCONFIG, CODIGOGRUPOPROC, PERFILCALCULO, PASTAARQUIVOS, PASSOSEXECUCAO, "  \
                    "CODIGOEMPRESACFG FROM CFGCALCAUTOINICIAL WHERE CODIGOCONFIG = 2"),                        \
              "Folha filial|10|2|out/auto|" + std::string(kPassosTodos) + ";EXPORTSAL|null");                  \
    EXPECT_EQ(Valor("SELECT TIPOGRCS, ENVIOAUTOFENDO, CFGCALCAUTOSINDICALRR FROM CFGCALCAUTOSINDICAL "         \
                    "WHERE CODIGOCONFIG = 2"),                                                                 \
              "1|1|1;2");                                                                                      \
    EXPECT_EQ(Valor("SELECT PQUEBRA, PQUEBRAPAGINA, PTIPOGRCS FROM CFGCALCAUTORRSINDICAL WHERE CODIGOCONFIG = 2"), \
              "null|1|2");                                                                                     \
    EXPECT_EQ(Valor("SELECT MENSAGEM FROM CFGCALCAUTORRHOLERITE WHERE CODIGOCONFIG = 2"), "Bom mês");           \
    EXPECT_EQ(Valor("SELECT BANCO, GERARSEPFILIAL FROM CFGCALCAUTOEXPORTSAL WHERE CODIGOCONFIG = 2"), "341|1");  \
    EXPECT_EQ(dialogos_, (std::vector<std::string>{"Código duplicado com sucesso! #" +                          \
                                                   std::to_string(pl::mtInformation)}));                       \
    /* a company instead of a group */                                                                         \
    Duplicar({{"pCodigoOrigem", "1"}, {"pCodigoConfig", "3"}, {"pDescricaoConfig", "Só a 2"},                  \
              {"pCodigoEmpresa", "2..4"}, {"pPastaArquivos", "x"}});                                          \
    EXPECT_EQ(Valor("SELECT CODIGOGRUPOPROC, CODIGOEMPRESACFG FROM CFGCALCAUTOINICIAL WHERE CODIGOCONFIG = 3"), \
              "null|2..4");                                                                                    \
  }                                                                                                            \
                                                                                                               \
  TEST_F(Fixture, CopyRefusesBadInputAndWritesNothing) {                                                       \
    ConfigCompleta();                                                                                          \
    const std::vector<int> nada(TabelasConfig().size(), 0);                                                    \
    struct TCaso {                                                                                             \
      std::vector<std::pair<const char*, std::string>> itens;                                                  \
      std::string erro;                                                                                        \
    };                                                                                                         \
    const std::vector<TCaso> casos = {                                                                         \
        {{{"pDescricaoConfig", "FOLHA MENSAL DO GRUPO DE DEMONSTRACAO"}, {"pCodigoGrupoProc", "1"}},           \
         "pDescricaoConfig: Já existe uma configuração com essa descrição"},                                   \
        {{{"pDescricaoConfig", "  folha Mensal do grupo de demonstraÇão "}, {"pCodigoGrupoProc", "1"}},       \
         "pDescricaoConfig: Já existe uma configuração com essa descrição"},                                   \
        {{{"pDescricaoConfig", "Nova"}, {"pCodigoGrupoProc", "1"}, {"pCodigoEmpresa", "2"}},                   \
         "pCodigoGrupoProc: Grupo de Processamento e Empresa preenchidos. Informe apenas um dos campos."},     \
        {{{"pDescricaoConfig", "Nova"}, {"pCodigoGrupoProc", " "}, {"pCodigoEmpresa", ""}},                    \
         "pCodigoGrupoProc: Informe o Grupo de Processamento ou Empresa"},                                     \
        {{{"pDescricaoConfig", "Nova"}, {"pCodigoGrupoProc", "1"}, {"pCodigoOrigem", "9"}},                    \
         "pCodigoOrigem: Configuração de origem 9 não encontrada."},                                           \
    };                                                                                                         \
    for (const TCaso& c : casos) {                                                                             \
      std::vector<std::pair<const char*, std::string>> itens = {                                               \
          {"pCodigoOrigem", "1"}, {"pCodigoConfig", "2"}, {"pPastaArquivos", "x"}};                            \
      itens.insert(itens.end(), c.itens.begin(), c.itens.end());                                               \
      dialogos_.clear();                                                                                       \
      EXPECT_EQ(RecusaDuplicar(itens), c.erro);                                                                \
      EXPECT_EQ(LinhasConfig(2), nada) << c.erro;                                                                    \
      EXPECT_TRUE(dialogos_.empty()) << c.erro;                                                                \
    }                                                                                                          \
  }                                                                                                            \
                                                                                                               \
  TEST_F(Fixture, CopyOntoATakenCodeUndoesEveryTable) {                                                        \
    ConfigCompleta();                                                                                          \
    /* code 2 is taken only in the last table the copy writes */                                               \
    pl::ExecutarSQLDireto("INSERT INTO CFGCALCAUTORRSINDICAL (CODIGOCONFIG, PTIPOGRCS) VALUES (2, '9')");       \
    EXPECT_ANY_THROW(Duplicar({{"pCodigoOrigem", "1"}, {"pCodigoConfig", "2"}, {"pDescricaoConfig", "Nova"},   \
                               {"pCodigoGrupoProc", "1"}, {"pPastaArquivos", "x"}}));                          \
    std::vector<int> esperado(TabelasConfig().size(), 0);                                                      \
    esperado.back() = 1;                                                                                       \
    EXPECT_EQ(LinhasConfig(2), esperado);                                                                            \
    EXPECT_EQ(Linhas("Erro na duplicaçao ").size(), 1u);                                                       \
    EXPECT_TRUE(dialogos_.empty());                                                                            \
  }                                                                                                            \
                                                                                                               \
  TEST_F(Fixture, CloudCopyTakesTheNextFreeCodeAndTheCloudFolder) {                                            \
    ConfigCompleta();                                                                                          \
    pl::ExecutarSQLDireto("INSERT INTO CFGCALCAUTOINICIAL (CODIGOCONFIG, DESCRICAOCONFIG) VALUES (7, 'Outra')");  \
    pl::SetEhCloud(true);                                                                                      \
    struct TFim {                                                                                              \
      ~TFim() { pl::SetEhCloud(false); }                                                                       \
    } fim;                                                                                                     \
    Duplicar({{"pCodigoOrigem", "1"}, {"pCodigoConfig", "2"}, {"pDescricaoConfig", "Nuvem"},                   \
              {"pCodigoGrupoProc", "1"}, {"pPastaArquivos", "/ignorada"}});                                    \
    EXPECT_EQ(LinhasConfig(2), std::vector<int>(TabelasConfig().size(), 0));                                         \
    EXPECT_EQ(LinhasConfig(8), std::vector<int>(TabelasConfig().size(), 1));                                         \
    EXPECT_EQ(Valor("SELECT DESCRICAOCONFIG, PASTAARQUIVOS FROM CFGCALCAUTOINICIAL WHERE CODIGOCONFIG = 8"),    \
              "Nuvem|EhCloud");                                                                                \
    EXPECT_EQ(dialogos_, (std::vector<std::string>{"Código duplicado com sucesso! #" +                          \
                                                   std::to_string(pl::mtWarning)}));                           \
  }                                                                                                            \
                                                                                                               \
  TEST_F(Fixture, CloudPeriodsFollowThePreviousCompetence) {                                                   \
    for (int e : {10, 11, 12, 13}) Empresa(e);                                                                 \
    Empresa(14, 2); /* no establishment 1 */                                                                   \
    Periodo(11, 4, 8, 2030, 4);  /* latest competence with another type only */                                \
    Periodo(12, 6, 1, 2030, 3);  /* March */                                                                   \
    Periodo(13, 9, 1, 2030, 6);  /* the month before, paid within the month */                                 \
    pl::ExecutarSQLDireto("INSERT INTO CFGEMPRESAMOX (CODIGOEMPRESA, PGTOFOLHAMENSALADTO) VALUES (13, 1)");    \
    /* May for company 12: the gap is warned and nothing is created */                                         \
    CriarPeriodosCloud("1", "05/2030", "12");                                                                  \
    EXPECT_EQ(PeriodosTipo(12, 1).size(), 1u);                                                                 \
    EXPECT_EQ(Linhas("Não Teve Criação de Período de Cálculo - 05/2030, Pois à "     \
                                               "Competência Anterior Não Está Criada.").size(), 1u);           \
    CriarPeriodosCloud("1", "04/2030", "12");                                                                  \
    EXPECT_EQ(PeriodosTipo(12, 1).back(), "7|01/04/2030|01/04/2030|30/04/2030|06/05/2030|06/05/2030");         \
    for (const char* c : {"04/2030", "02/2030"}) {                                                             \
      CriarPeriodosCloud("1", c, "12");                                                                        \
      EXPECT_EQ(PeriodosTipo(12, 1).size(), 2u) << c;                                                          \
      EXPECT_EQ(Linhas("Já Existe Período de Cálculo Criado! - " + std::string(c, 7) + \
                                                 ".").size(), 1u) << c;                                        \
    }                                                                                                          \
    /* no company and group 0: every company with establishment 1 */                                           \
    CriarPeriodosCloud("1", "07/2030", "");                                                                    \
    EXPECT_EQ(PeriodosTipo(10, 1), (std::vector<std::string>{"1|01/07/2030|01/07/2030|31/07/2030|06/08/2030|06/08/2030"})); \
    EXPECT_EQ(PeriodosTipo(11, 1), (std::vector<std::string>{"5|01/07/2030|01/07/2030|31/07/2030|06/08/2030|06/08/2030"})); \
    EXPECT_EQ(PeriodosTipo(13, 1).back(), "10|01/07/2030|01/07/2030|31/07/2030|31/07/2030|31/07/2030");        \
    EXPECT_TRUE(PeriodosTipo(14, 1).empty());                                                                  \
    EXPECT_EQ(PeriodosTipo(12, 1).size(), 2u); /* April, then a gap */                                         \
    EXPECT_EQ(Periodos(1, 1) + Periodos(2, 1), 2); /* the demo companies kept theirs */                        \
  }                                                                                                            \
                                                                                                               \
  TEST_F(Fixture, CloudPeriodPaymentDateFromTheParameters) {                                                   \
    Empresa(10);                                                                                               \
    CriarPeriodosCloud("20", "02/2030", "10", "15/02/2030");                                                   \
    EXPECT_EQ(PeriodosTipo(10, 20), (std::vector<std::string>{"1|01/02/2030|01/02/2030|28/02/2030|15/02/2030|15/02/2030"})); \
    pl::SetEhExecutorJobs(true);                                                                               \
    struct TFim {                                                                                              \
      ~TFim() { pl::SetEhExecutorJobs(false); }                                                                \
    } fim;                                                                                                     \
    CriarPeriodosCloud("21", "02/2030", "10", "15/02/2030", "31");                                             \
    EXPECT_EQ(PeriodosTipo(10, 21), (std::vector<std::string>{"2|01/02/2030|01/02/2030|28/02/2030|28/02/2030|28/02/2030"})); \
    EXPECT_EQ(diaPagamento_, "28");                                                                            \
    CriarPeriodosCloud("8", "02/2030", "10", "", "");                                                          \
    EXPECT_EQ(PeriodosTipo(10, 8), (std::vector<std::string>{"3|01/02/2030|01/02/2030|28/02/2030|-|-"}));       \
  }                                                                                                            \
                                                                                                               \
  TEST_F(Fixture, CloudPeriodsRefusedTypesAndAllOrNothing) {                                                   \
    for (int e : {10, 11}) Empresa(e);                                                                         \
    for (const char* t : {"5", "6", "7", "9", "80"}) {                                                         \
      try {                                                                                                    \
        CriarPeriodosCloud(t, "07/2030", "10..11");                                                            \
        ADD_FAILURE() << t;                                                                                    \
      } catch (const pl::EnParam& e) {                                                                         \
        EXPECT_EQ(std::string(e.what()), "Tipo de calculo inválido para essa rotina. Revise!");                \
        EXPECT_EQ(e.Alias(), "pCodigoTipoCalc");                                                               \
      }                                                                                                        \
    }                                                                                                          \
    EXPECT_THROW(CriarPeriodosCloud("1", "13/2030", "10..11"), pl::EnParam);                                   \
    EXPECT_TRUE(PeriodosTipo(10, 1).empty());                                                                  \
    /* the second company's period is refused: the first one is not kept */                                    \
    pl::ExecutarSQLDireto("ALTER TABLE PERIODOCALCULO ADD CONSTRAINT CK_TESTE_PERIODO CHECK (CODIGOEMPRESA <> 11)"); \
    EXPECT_ANY_THROW(CriarPeriodosCloud("1", "07/2030", "10..11"));                                            \
    EXPECT_TRUE(PeriodosTipo(10, 1).empty());                                                                  \
    EXPECT_EQ(Linhas("Criação de Período de Cálculo - 07/2030").size(), 1u);         \
  }                                                                                                               \
  TEST_F(Fixture, IdeDmDevSuggestionsKeepOrReplaceAndSaveAsOneBatch) {                                         \
    BaseIdeDmDev();                                                                                            \
    pl::ExecutarSQLDireto("INSERT INTO ESOCIALIDEDMDEVS1210 (CODIGOEMPRESA, CODIGOFUNCCONTR, CODIGOPERCALCULO, "  \
                          "IDEDMDEVMENSAL, IDEDMDEVRESCISAO) VALUES (7, 1235, 1, 'GUARDADO', 'R-GUARDADO')");  \
    const std::vector<std::pair<const char*, std::string>> mascaras = {                                        \
        {"pMascaraIdeDmDevMensal", " @codigoempresa(4)-@CODIGOFUNCCONTR "},                                    \
        {"pMascaraIdeDmDevResc", "resc@MATRICULAESOCIAL(5)"}};                                                 \
    EXPECT_EQ(IdeDmDev(mascaras), (std::vector<std::string>{"1234|0007-1234|RESCm1234(5)", "1235|0007-1235|-",  \
                                                            "1236|0007-1236|-"}));                             \
    auto trazer = mascaras;                                                                                    \
    trazer.push_back({"pRegistrosExistentes", "2"});                                                           \
    EXPECT_EQ(IdeDmDev(trazer), (std::vector<std::string>{"1234|0007-1234|RESCm1234(5)",                       \
                                                          "1235|GUARDADO|R-GUARDADO", "1236|0007-1236|-"}));   \
    /* one employee only, saved: the stored row is replaced */                                                 \
    auto um = mascaras;                                                                                        \
    um.push_back({"pCodigoFuncContr", "1235..1236"});                                                          \
    IdeDmDev(um, [](pl::TnDMDovodOroza& tela) {                                                                \
      pl::TnGradeTela* g = tela.GetForm().Grade("nClientDataSet");                                             \
      ASSERT_TRUE(g->Localizar({7, 1236, 1}));                                                                 \
      g->Editar();                                                                                             \
      g->DefinirTexto("IDEDMDEVMENSAL", "EDITADO");                                                            \
      g->Gravar();                                                                                             \
      tela.npqDovodOroza->ExecutarAction("ActSalvarCloud");                                                    \
    });                                                                                                        \
    EXPECT_EQ(IdeDmDevGravados(), (std::vector<std::string>{"1235|0007-1235|-", "1236|EDITADO|-"}));           \
    EXPECT_EQ(Linhas("Registros Gravados com Sucesso.").size(), 1u);                                           \
  }                                                                                                            \
                                                                                                               \
  TEST_F(Fixture, IdeDmDevSaveFailingOnARowKeepsNothing) {                                                     \
    BaseIdeDmDev();                                                                                            \
    EXPECT_ANY_THROW(IdeDmDev({{"pMascaraIdeDmDevMensal", "@CODIGOFUNCCONTR"}}, [](pl::TnDMDovodOroza& tela) {  \
      /* the last contract's insert is refused */                                                              \
      pl::ExecutarSQLDireto("ALTER TABLE ESOCIALIDEDMDEVS1210 ADD CONSTRAINT CK_TESTE_IDE CHECK "              \
                            "(CODIGOFUNCCONTR <> 1236)");                                                      \
      tela.npqDovodOroza->ExecutarAction("ActSalvarProcesso");                                                 \
    }));                                                                                                       \
    EXPECT_TRUE(IdeDmDevGravados().empty());                                                                   \
  }                                                                                                            \
                                                                                                               \
  TEST_F(Fixture, IdeDmDevRefusedByTheEventsAlreadyThere) {                                                    \
    BaseIdeDmDev();                                                                                            \
    EventoESocial("ESOCIALDADOSS1210", 900, "2030-06-01", "00000012350");                                      \
    EventoESocial("ESOCIALDADOSS1210", 901, "2030-05-01", "00000012360"); /* another competence */             \
    EXPECT_EQ(IdeDmDev({{"pMascaraIdeDmDevMensal", "F@CODIGOFUNCCONTR(12)"}}),                                  \
              (std::vector<std::string>{"1234|F@CODIGOFUNCCONTR(12)|", "1236|F@CODIGOFUNCCONTR(12)|-"}));     \
    EXPECT_EQ(Linhas("O funcionário 1235 já possui evento S-1210 na competência do pagamento. Não será "       \
                     "possível editar o IdeDmDev.").size(), 1u);                                               \
    EventoESocial("ESOCIALDADOSS1200", 902, "2030-05-01", "00000012340");                                      \
    EXPECT_TRUE(IdeDmDev({{"pMascaraIdeDmDevMensal", "X"}}).empty());                                          \
    EXPECT_EQ(Linhas("Existem eventos S-1200 na competência do período de cálculo informado. Não será "         \
                     "possível executar o processo.").size(), 1u);                                             \
  }

}  // namespace teste_calcauto
