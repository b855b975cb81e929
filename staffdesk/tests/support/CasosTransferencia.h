#pragma once
// Cases of the transfer of a contract to another company or branch, unchanged
// on Firebird and on PostgreSQL. Fixture: companies 1 (origin) and 2
// (destination) with the monthly periods of July 2025; in company 1 contract
// 4 working, 5 on leave over 16/07/2025, 6 dismissed, 7 a teacher, 8 a
// domestic worker of category 104, 9 on an open leave; in company 2 the
// ordinary contracts 1 to 10 and the type-2 contracts 900 and 901.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/ClassRegistry.h"
#include "platform/core/Config.h"
#include "platform/core/DateUtils.h"
#include "platform/core/Exceptions.h"
#include "platform/core/ExternalVars.h"
#include "platform/core/PluginLoader.h"
#include "platform/data/ClientDataSet.h"
#include "platform/db/BancoTeste.h"
#include "platform/db/Conexao.h"
#include "platform/db/ExecutarSQL.h"
#include "platform/ledger/eSocialContrato.h"
#include "platform/screens/DM.h"
#include "platform/screens/Excecoes.h"
#include "platform/screens/Execucao.h"
#include "platform/screens/Painel.h"
#include "platform/screens/ParamItem.h"
#include "platform/ui/Dialogos.h"
#include "recordsdesk/catalog/nMoxDCCausaDemissaoMotivoDesligeSocial.h"
#include "staffdesk/contractutil/nMoxSQLAfastamentos.h"
#include "staffdesk/contractutil/nMoxUtilTransfFunc.h"
#include "staffdesk/contractutil/nmoxDPTransfFunc.h"
#include "staffdesk/contractutil/nmoxOTransfFuncCalc.h"
#include "staffdesk/contractutil/nmoxSQLTransfFunc.h"
#include "staffdesk/contractutil/nmoxTransfFuncPeriodoAquis.h"
#include "wagecore/run-and-flow/nmoxOCalculo.h"

namespace teste {

inline void Sql(const std::string& texto, const pl::Variant& v = pl::Variant()) { pl::ExecutarSQLDireto(texto, v); }
inline int Contar(const std::string& texto, const pl::Variant& v = pl::Variant()) {
  return pl::ExecutarSQL(texto, v)->Fields(0)->AsInteger();
}
// What a call raises: "" nothing, "abort" a silent stop, "param" a refused
// item, "erro" anything else (the macros cannot use gtest's throw checks).
inline std::string Lanca(const std::function<void()>& f) {
  try {
    f();
  } catch (const pl::EAbort&) {
    return "abort";
  } catch (const pl::EnParam&) {
    return "param";
  } catch (const std::exception&) {
    return "erro";
  }
  return "";
}
inline pl::Variant D(int a, int m, int d) { return pl::Variant::FromDate(pl::EncodeDate(a, m, d)); }

class CasosTransferencia : public ::testing::Test {
 protected:
  virtual pl::TTipoCon Tipo() const = 0;
  using Tela = staffdesk::TnmoxDPTransfFunc;

  void SetUp() override {
    banco_ = pl::TBancoTeste::Novo(Tipo());
    if (!banco_) GTEST_SKIP() << "FOLHA_PG não definido";
    banco_->Abrir();
    pl::LimparExternalVars();
    pl::TnRespostasDialogo::Instancia().Limpar();
    for (int e : {1, 2, 3}) {
      Sql("INSERT INTO EMPRESA (CODIGOEMPRESA, NOMEEMPRESA) VALUES (:E, :N)",
          pl::VarArrayOf({e, std::string("Empresa ") + std::to_string(e)}));
      Sql("INSERT INTO CFGEMPRESAMOX (CODIGOEMPRESA, UTILCALCPROF, REGISTROINFORMAT, PRAZOPGTOMENSAL, "
          "PGTOFOLHAMENSALADTO) VALUES (:E, :P, 0, 5, 0)",
          pl::VarArrayOf({e, e == 1 ? 1 : 0}));
    }
    Sql("INSERT INTO ESTAB (CODIGOEMPRESA, CODIGOESTAB, NOMEESTAB, TIPOINSCR, INSCRFEDERAL) VALUES "
        "(1, 1, 'Matriz', 2, '11222333000181')");
    Sql("INSERT INTO ESTAB (CODIGOEMPRESA, CODIGOESTAB, NOMEESTAB, TIPOINSCR, INSCRFEDERAL) VALUES "
        "(1, 2, 'Filial', 2, '11222333000262')");
    Sql("INSERT INTO ESTAB (CODIGOEMPRESA, CODIGOESTAB, NOMEESTAB, TIPOINSCR, INSCRFEDERAL) VALUES "
        "(2, 1, 'Destino', 2, '11444777000161')");
    Sql("INSERT INTO ESTAB (CODIGOEMPRESA, CODIGOESTAB, NOMEESTAB, TIPOINSCR, CPFRESPCNO) VALUES "
        "(2, 3, 'Obra', 3, '52998224725')");
    Sql("INSERT INTO CFGESTABMOX (CODIGOEMPRESA, CODIGOESTAB, FOLHAFORASISTEMA) VALUES (2, 3, 1)");
    for (const auto& [e, s] : std::vector<std::pair<int, int>>{{1, 1}, {1, 2}, {2, 1}, {2, 3}}) {
      Sql("INSERT INTO ORGANOGRAMA (CODIGOEMPRESA, CODIGOESTAB, CLASSIFORGAN, TIPOCONTA) VALUES (:E, :S, '01', 1)",
          pl::VarArrayOf({e, s}));
      Sql("INSERT INTO ORGANOGRAMA (CODIGOEMPRESA, CODIGOESTAB, CLASSIFORGAN, TIPOCONTA) VALUES (:E, :S, '01.01', 2)",
          pl::VarArrayOf({e, s}));
    }
    Sql("INSERT INTO TIPOCONTRATO (CODIGOTIPOCONTR, DESCRTIPOCONTR, CODIGODIRFERIAS) VALUES (1, 'CLT', 1)");
    Sql("INSERT INTO TIPOCONTRATO (CODIGOTIPOCONTR, DESCRTIPOCONTR) VALUES (2, 'Diretor')");
    Sql("INSERT INTO DIREITOFERIAS (CODIGODIRFERIAS, DESCRDIRFERIAS) VALUES (1, 'CLT')");
    Sql("INSERT INTO ESOCIALMOTIVODESLIG (CODIGOMOTIVODESLIG, DESCRICAOMOTIVODESLIG, DATAINICIO) VALUES "
        "(11, 'Transferência de empregado', DATE '2014-01-01')");
    Sql("INSERT INTO ESOCIALMOTIVODESLIG (CODIGOMOTIVODESLIG, DESCRICAOMOTIVODESLIG, DATAINICIO) VALUES "
        "(99, 'Transferência de Filial', DATE '2014-01-01')");
    Sql("INSERT INTO ESOCIALMOTIVODESLIG (CODIGOMOTIVODESLIG, DESCRICAOMOTIVODESLIG, DATAINICIO) VALUES "
        "(12, 'Futuro', DATE '2026-01-01')");
    Sql("INSERT INTO CAUSADEMISSAO (CODIGOCAUSA, DESCRCAUSA, CODIGOMOTIVODESLIG) VALUES (99, 'Transf. empresa', 11)");
    Sql("INSERT INTO CAUSADEMISSAO (CODIGOCAUSA, DESCRCAUSA, CODIGOMOTIVODESLIG) VALUES (100, 'Transf. filial', 99)");
    Sql("INSERT INTO CAUSADEMISSAO (CODIGOCAUSA, DESCRCAUSA, CODIGOMOTIVODESLIG) VALUES (101, 'Futura', 12)");
    Sql("INSERT INTO SITUACAO (CODIGOSIT, DESCRSIT, TIPOSIT, PERDEFERIAS) VALUES (3, 'Doença', '03', 1)");
    Sql("INSERT INTO SITUACAO (CODIGOSIT, DESCRSIT, TIPOSIT, PERDEFERIAS) VALUES (7, 'Atraso', '07', 0)");
    Sql("INSERT INTO SITUACAO (CODIGOSIT, DESCRSIT, TIPOSIT, PERDEFERIAS) VALUES (12, 'Transferência', '12', 0)");
    Sql("INSERT INTO SITUACAO (CODIGOSIT, DESCRSIT, TIPOSIT, PERDEFERIAS) VALUES (27, 'Suspensão', '27', 0)");
    // The periods: July 2025 monthly in both companies; company 2's highest code is 5.
    Periodo(1, 1, 1, pl::EncodeDate(2025, 7, 1));
    Periodo(2, 3, 1, pl::EncodeDate(2025, 7, 1));
    Periodo(2, 5, 4, pl::EncodeDate(2025, 6, 1));
    // Company 1's contracts.
    Contrato(1, 4, 1, 101, 1);
    Contrato(1, 5, 1, 101, 1);
    Contrato(1, 6, 1, 101, 1, "DATE '2025-06-30'");
    Contrato(1, 7, 1, 101, 2);
    Contrato(1, 8, 1, 104, 1);
    Contrato(1, 9, 1, 101, 1);
    for (int c : {4, 5, 6, 7, 8, 9})
      Sql("INSERT INTO FUNCLOCAL (CODIGOEMPRESA, CODIGOFUNCCONTR, DATATRANSF, CODIGOESTAB, CLASSIFORGAN, TIPOADM, "
          "INDICATADM) VALUES (1, :C, DATE '2024-02-01', 1, '01.01', 2, 3)",
          pl::Variant(c));
    Sql("INSERT INTO AFASTAMENTO (CODIGOEMPRESA, CODIGOFUNCCONTR, DATAAFAST, SEQ, CODIGOSIT, DATATERMINO, "
        "ENVIARDATATERMINOESOCIAL) VALUES (1, 5, DATE '2025-07-10', 1, 3, DATE '2025-07-20', 1)");
    Sql("INSERT INTO AFASTAMENTO (CODIGOEMPRESA, CODIGOFUNCCONTR, DATAAFAST, SEQ, CODIGOSIT, "
        "ENVIARDATATERMINOESOCIAL) VALUES (1, 9, DATE '2025-05-10', 1, 3, 2)");
    // Company 2's contracts.
    for (int c = 1; c <= 10; ++c) Contrato(2, c, 1, 101, 1);
    Contrato(2, 900, 2, 721, 1);
    Contrato(2, 901, 2, 721, 1);
    Sql("UPDATE FUNCCONTRATO SET MATRICULAESOCIAL = 'M1' WHERE CODIGOEMPRESA = 2 AND CODIGOFUNCCONTR = 1");
    Sql("INSERT INTO SOCIO (CODIGOEMPRESA, CODIGOSOCIO, NOMESOCIO, TIPOINSCR, INSCRFEDERAL, DATANASC) VALUES "
        "(2, 1, 'Maria Souza', 1, '52998224725', DATE '1970-03-15')");
    modulo_ = pl::CarregarPlugin(pl::JuntoAoPrograma(STAFFDESK_PLUGIN));
  }

  void TearDown() override {
    if (dm_) pl::DestruirDMDefinitivo(dm_);
    pl::TnRespostasDialogo::Instancia().Limpar();
    pl::LimparExternalVars();
    if (modulo_) pl::DescarregarPlugin(modulo_);
  }

  // Public: the cases' helpers outside the fixture use them as well.
 public:
  static void Periodo(int e, int codigo, int tipo, pl::TDateTime compet) {
    Sql("INSERT INTO PERIODOCALCULO (CODIGOEMPRESA, CODIGOPERCALCULO, CODIGOTIPOCALC, COMPET, DATAINICIALFOLHA, "
        "DATAFINALFOLHA, SEQ) VALUES (:E, :C, :T, :COMPET, :I, :F, 1)",
        pl::VarArrayOf({e, codigo, tipo, pl::Variant::FromDate(compet), pl::Variant::FromDate(compet),
                        pl::Variant::FromDate(pl::DateOf(pl::EndOfTheMonth(compet)))}));
  }

  static void Contrato(int e, int c, int tipo, int categ, int forma, const char* dem = "NULL") {
    Sql(std::string("INSERT INTO FUNCCONTRATO (CODIGOEMPRESA, CODIGOFUNCCONTR, CODIGOFUNCPESSOA, CODIGOTIPOCONTR, "
                    "DATAADM, DATADEM, CATEGESOCIAL, FORMACALCULO) VALUES (:E, :C, :C, :T, DATE '2024-02-01', ") +
            dem + ", :CAT, :F)",
        pl::VarArrayOf({e, c, tipo, categ, forma}));
  }

 protected:
  Tela& Abrir(const char* sufixo = "") {
    dm_ = pl::CriarDM("TnmoxDPTransfFunc", nullptr, sufixo);
    auto* base = dynamic_cast<pl::TnDMDovodOroza*>(dm_);
    if (!base) throw pl::Exception("tela não criada");
    return *static_cast<Tela*>(base);
  }

  // The panel of a transfer of contract 4 to company 2 that every check accepts.
  Tela& Valida(const char* sufixo = "") {
    Tela& t = Abrir(sufixo);
    t.Item("pCodigoEmpresaOrigem").SetValue("1");
    t.Item("DataTransfDest").SetValue("16/07/2025");
    t.Item("CodigoFuncContrOrig").SetValue("4");
    t.Item("pTransferenciaEmpresa").SetValue("1");
    t.Item("pCodigoEmpresaDestino").SetValue("2");
    t.npqDovodOroza->SairDoItem("pCodigoEmpresaDestino");
    t.Item("pCodigoCausa").SetValue("99");
    t.Item("CodigoEstabDest").SetValue("1");
    t.Item("ClassifOrganDest").SetValue("01.01");
    t.Item("CodigoMotivoDest").SetValue("1");
    t.Item("pDataPgto").SetValue("05/08/2025");
    t.Item("pTransfEvFixVar").SetValue("0");
    return t;
  }

  // The message of the refusal (empty when accepted); `alias` gets the item an EnParam names.
  static std::string Recusa(Tela& t, std::string* alias = nullptr) {
    try {
      t.ValidarDado();
    } catch (const pl::EnParam& e) {
      if (alias) *alias = e.Alias();
      return e.what();
    } catch (const pl::EAbort&) {
      return "<abort>";
    } catch (const std::exception& e) {
      return e.what();
    }
    return {};
  }

  std::unique_ptr<pl::TBancoTeste> banco_;
  pl::TnModulo modulo_ = nullptr;
  pl::TnComponent* dm_ = nullptr;
};

#define CASOS_TRANSFERENCIA(Fixture)                                                                            \
  TEST_F(Fixture, NextContractCodeFollowsTheClassOfTheContractType) {                                           \
    using staffdesk::TnMoxTransfFuncBuscaProximoContrato;                                                       \
    auto proximo = [](int empresa, int origem) {                                                               \
      return TnMoxTransfFuncBuscaProximoContrato::New()                                                         \
          ->SetCodigoEmpresa(empresa)                                                                           \
          ->SetCodigoFuncContrOrigem(origem)                                                                    \
          ->GetProximoCodigo();                                                                                 \
    };                                                                                                          \
    EXPECT_EQ(proximo(3, 4), 1) << "empresa sem contratos";                                                     \
    EXPECT_EQ(proximo(2, 4), 11) << "contrato comum";                                                           \
    EXPECT_EQ(proximo(2, 77), 11) << "contrato inexistente conta como comum";                                   \
    EXPECT_EQ(proximo(2, 900), 902) << "tipo 2";                                                                \
    /* A preliminary contract of type 2 takes 11: the ordinary class falls back to the highest code. */        \
    Sql("INSERT INTO FUNCCONTRATOPRE (CODIGOEMPRESA, CODIGOFUNCCONTR, CODIGOTIPOCONTR) VALUES (2, 11, 2)");     \
    EXPECT_EQ(proximo(2, 4), 902);                                                                              \
    Sql("INSERT INTO FUNCCONTRATOPRE (CODIGOEMPRESA, CODIGOFUNCCONTR, CODIGOTIPOCONTR) VALUES (3, 5, 1)");      \
    EXPECT_EQ(proximo(3, 4), 6) << "contrato preliminar conta no maior";                                        \
    Tela& t = Abrir();                                                                                          \
    EXPECT_EQ(t.ProximoContratoDestinoAjax(R"({"codigoEmpresaDest": 2, "CodigoFuncContrOrig": "900"})"), 902); \
    EXPECT_EQ(t.ProximoContratoDestinoAjax(R"({"CODIGOEMPRESADEST": 3})"), 6);                                 \
    EXPECT_EQ(t.ProximoContratoDestinoAjax("{}"), 1);                                                           \
  }                                                                                                             \
                                                                                                                \
  TEST_F(Fixture, ContractCodeAndRegistrationNumberInUse) {                                                     \
    Sql("INSERT INTO FUNCCONTRATOPRE (CODIGOEMPRESA, CODIGOFUNCCONTR, MATRICULAESOCIAL) VALUES (3, 5, 'P5')");   \
    EXPECT_TRUE(pl::ExisteCodigoFuncContr(2, 900));                                                             \
    EXPECT_TRUE(pl::ExisteCodigoFuncContr(3, 5));                                                               \
    EXPECT_FALSE(pl::ExisteCodigoFuncContr(3, 6));                                                              \
    EXPECT_TRUE(pl::ExisteMatriculaeSocial(2, "M1", 0));                                                        \
    EXPECT_FALSE(pl::ExisteMatriculaeSocial(2, "M1", 1)) << "o próprio contrato não conta";                     \
    EXPECT_TRUE(pl::ExisteMatriculaeSocial(3, " P5 ", 0));                                                      \
    EXPECT_FALSE(pl::ExisteMatriculaeSocial(3, "", 0));                                                         \
  }                                                                                                             \
                                                                                                                \
  TEST_F(Fixture, ChecksRefuseWithTheirMessagesInOrder) {                                                       \
    Sql("INSERT INTO FUNCCONTRATOPRE (CODIGOEMPRESA, CODIGOFUNCCONTR) VALUES (2, 12)");                         \
    struct Caso {                                                                                               \
      const char* nome;                                                                                         \
      const char* sufixo;                                                                                       \
      std::vector<std::pair<const char*, const char*>> itens;                                                   \
      const char* mensagem; /* start of the message; "" accepted */                                            \
      const char* item;                                                                                         \
    };                                                                                                          \
    const Caso casos[] = {                                                                                      \
        {"válida", "", {}, "", ""},                                                                             \
        {"filial no dia 1", "", {{"pTransferencia", "2"}, {"DataTransfDest", "01/07/2025"}},                    \
         "Para as transferências de filiais no primeiro dia do mês", "DataTransfDest"},                                       \
        {"filial na tela normal", "", {{"pTransferencia", "2"}}, "AÇÃO NÃO PERMITIDA PARA A ROTINA!", "pCodigoEmpresaDestino"},      \
        {"filial na mudança de CPF passa a 4", "MudancaCPF", {{"pTransferencia", "2"}},                         \
         "Transferência de Filial exige Tipo de Transferência exclusivo", "pCodigoCausa"},                                  \
        {"motivo não vigente", "", {{"pCodigoCausa", "101"}},                                                   \
         "O Motivo de Desligamento '12 - Futuro', não esta vigente", "pCodigoCausa"},                                       \
        {"conta sintética", "", {{"ClassifOrganDest", "01"}}, "Conta deve ser do Tipo Analítica!",              \
         "ClassifOrganDest"},                                                                                   \
        {"contrato usado no destino", "", {{"CodigoFuncContrDest", "5"}},                                       \
         "Já existe um funcionário com este código na empresa destino!", "CodigoFuncContrDest"},                                   \
        {"demitido", "", {{"CodigoFuncContrOrig", "6"}}, "Funcionário já foi demitido!", "CodigoFuncContrOrig"},                  \
        {"antes da admissão", "", {{"DataTransfDest", "15/01/2024"}},                                          \
         "Data de Transferência 15/01/2024 anterior à admissão do contrato (01/02/2024).", "DataTransfDest"},     \
        {"afastado", "", {{"CodigoFuncContrOrig", "9"}},                                                        \
         "Funcionário não está Trabalhando, favor verificar os Afastamentos!", "CodigoFuncContrOrig"},                             \
        {"motivo zero", "", {{"CodigoMotivoDest", "0"}}, "Código do Motivo Inválido!", "CodigoMotivoDest"},                     \
        {"livro sem folha", "", {{"LivroRegDest", "3"}}, "Informe a Folha do Livro Registro!",                  \
         "FolhaLivroRegDest"},                                                                                  \
        {"livro com folha", "", {{"LivroRegDest", "3"}, {"FolhaLivroRegDest", "2"}}, "", ""},                   \
        {"sem período normal", "", {{"DataTransfDest", "16/08/2025"}},                                          \
         "Não encontrado o Período de calculo Normal na Empresa Origem.", "DataTransfDest"},                                  \
        {"código de contrato preliminar", "", {{"CodigoFuncContrDest", "12"}},                                  \
         "Já existe um Contrato/Contrato Preliminar na Empresa Destino utilizando este Código", "CodigoFuncContrDest"},            \
        {"matrícula usada", "", {{"pMatriculaeSocialDest", "M1"}},                                              \
         "Já existe um Contrato/Contrato Preliminar na Empresa Destino utilizando esta matrícula", "pMatriculaeSocialDest"},         \
        {"unidade familiar sem categoria 104", "", {{"pTransferenciaEmpresa", "3"}},                            \
         "Para fazer a Transferência de Empresa do tipo \"Unidade Familiar\"", "pTransferenciaEmpresa"},                            \
        {"unidade familiar com doméstico", "",                                                                  \
         {{"CodigoFuncContrOrig", "8"}, {"pTransferenciaEmpresa", "3"}, {"pCodigoEmpresaDestino", "2"},          \
          {"CodigoFuncContrDest", "11"}, {"pMatriculaeSocialDest", "11"}, {"CodigoEstabDest", "1"},              \
          {"ClassifOrganDest", "01.01"}, {"CodigoMotivoDest", "1"}, {"pDataPgto", "05/08/2025"}},                \
         "", ""},                                                                                               \
        {"empresa com motivo de filial", "", {{"pCodigoCausa", "100"}},                                         \
         "Transferência de Empresa não permite Tipo Transferência", "pCodigoCausa"},                                        \
        {"filial na mesma filial", "MudancaCPF", {{"pTransferencia", "2"}, {"pCodigoCausa", "100"}},            \
         "Funcionário já se encontra nesta Filial", "CodigoEstabDest"},                                         \
        {"filial para outra filial", "MudancaCPF",                                                              \
         {{"pTransferencia", "2"}, {"pCodigoCausa", "100"}, {"CodigoEstabDest", "2"}}, "", ""},                 \
        {"filial com folha fora", "", {{"CodigoEstabDest", "3"}},                                               \
         "Funcionário vinculado a filial configurada com Folha Fora do Tovaris. Verifique!", "CodigoEstabDest"},              \
    };                                                                                                          \
    for (const Caso& c : casos) {                                                                               \
      if (dm_) pl::DestruirDMDefinitivo(dm_);                                                                   \
      dm_ = nullptr;                                                                                            \
      Tela& t = Valida(c.sufixo);                                                                               \
      for (const auto& [alias, valor] : c.itens) t.Item(alias).SetValue(valor);                                 \
      std::string alias;                                                                                        \
      const std::string msg = Recusa(t, &alias);                                                                \
      if (std::string(c.mensagem).empty())                                                                      \
        EXPECT_EQ(msg, "") << c.nome;                                                                           \
      else                                                                                                      \
        EXPECT_EQ(msg.rfind(c.mensagem, 0), 0u) << c.nome << ": " << msg;                                       \
      EXPECT_EQ(alias, c.item) << c.nome;                                                                       \
    }                                                                                                           \
  }                                                                                                             \
                                                                                                                \
  TEST_F(Fixture, TeacherToACompanyWithoutTeachersIsAsked) {                                                    \
    Tela& t = Valida();                                                                                         \
    t.Item("CodigoFuncContrOrig").SetValue("7");                                                                \
    pl::TnRespostasDialogo::Instancia().Adicionar("*configuração de Professor*", "Não");                        \
    EXPECT_EQ(Recusa(t), "<abort>");                                                                            \
    pl::TnRespostasDialogo::Instancia().Limpar();                                                               \
    pl::TnRespostasDialogo::Instancia().Adicionar("*configuração de Professor*", "Sim");                        \
    EXPECT_EQ(Recusa(t), "");                                                                                   \
  }                                                                                                             \
                                                                                                                \
  TEST_F(Fixture, PanelRulesFollowTheKindOfTransfer) {                                                          \
    Tela& t = Valida();                                                                                         \
    /* Leaving the destination company proposed the code and the registration number. */                     \
    EXPECT_EQ(t.Param("CodigoFuncContrDest"), "11");                                                            \
    EXPECT_EQ(t.Param("pMatriculaeSocialDest"), "11");                                                          \
    EXPECT_FALSE(t.Param("DataHoraCadastDest").empty());                                                        \
    /* Successor filled from the destination branch 1. */                                                     \
    t.Item("pCodigoEmpresaDestino").SetValue("1");                                                              \
    t.Item("pCodigoEmpresaDestino").SetValue("2");                                                              \
    EXPECT_EQ(t.Param("pRAZAOSOCIALSucessor"), "Empresa 2");                                                    \
    EXPECT_EQ(t.Param("pTpInscSuc"), "2");                                                                      \
    EXPECT_EQ(t.Param("pCNPJSucessor"), "11.444.777/0001-61");                                                  \
    /* The admission data of the origin's work place at the date. */                                          \
    EXPECT_EQ(t.Param("TipoAdm"), "2");                                                                         \
    EXPECT_EQ(t.Param("IndicatAdm"), "3");                                                                      \
    /* Outside: destination cleared, no events transferred. */                                                \
    t.Item("pTransferenciaEmpresa").SetValue("0");                                                              \
    for (const char* a : {"pCodigoEmpresaDestino", "CodigoFuncContrDest", "pMatriculaeSocialDest"})             \
      EXPECT_EQ(t.Param(a), "") << a;                                                                           \
    EXPECT_EQ(t.Param("pTransfEvFixVar"), "3");                                                                 \
    EXPECT_FALSE(t.EdEnabledField("pCodigoEmpresaDestino"));                                                    \
    EXPECT_TRUE(t.EdEnabledField("pRAZAOSOCIALSucessor"));                                                      \
    /* Family unit outside: the substitute is typed, the admission kind is 5. */                              \
    t.Item("pTransferenciaEmpresa").SetValue("1");                                                              \
    t.Item("pCodigoEmpresaDestino").SetValue("2");                                                              \
    t.Item("pTransfEvFixVar").SetValue("1");                                                                    \
    t.Item("pTransferenciaEmpresa").SetValue("2");                                                              \
    EXPECT_EQ(t.Param("pCodigoEmpresaDestino"), "");                                                            \
    EXPECT_EQ(t.Param("pTransfEvFixVar"), "3");                                                                 \
    EXPECT_EQ(t.Param("TipoAdm"), "5");                                                                         \
    EXPECT_TRUE(t.EdEnabledField("pNomeSubstituto"));                                                           \
    t.Item("pCPFSubstituto").SetValue("12345678900");                                                           \
    try {                                                                                                       \
      t.npqDovodOroza->SairDoItem("pCPFSubstituto");                                                            \
      ADD_FAILURE() << "CPF aceito";                                                                            \
    } catch (const pl::EnParam& e) {                                                                            \
      EXPECT_STREQ(e.what(), "CPF inválido!");                                                                  \
    }                                                                                                           \
    t.Item("pCPFSubstituto").SetValue("52998224725");                                                           \
    t.npqDovodOroza->SairDoItem("pCPFSubstituto");                                                              \
    EXPECT_EQ(t.Param("pCPFSubstituto"), "529.982.247-25");                                                     \
    /* Family unit inside: the destination's partner is the substitute. */                                    \
    t.Item("pTransferenciaEmpresa").SetValue("3");                                                              \
    t.Item("pCodigoEmpresaDestino").SetValue("2");                                                              \
    EXPECT_EQ(t.Param("pNomeSubstituto"), "Maria Souza");                                                       \
    EXPECT_EQ(t.Param("pDataNascSubstituto"), "15/03/1970");                                                    \
    EXPECT_FALSE(t.EdEnabledField("pNomeSubstituto"));                                                          \
    /* An invalid successor inscription is refused on leaving it. */                                          \
    t.Item("pTransferenciaEmpresa").SetValue("0");                                                              \
    t.Item("pTpInscSuc").SetValue("2");                                                                         \
    t.Item("pCNPJSucessor").SetValue("11444777000100");                                                         \
    try {                                                                                                       \
      t.npqDovodOroza->SairDoItem("pCNPJSucessor");                                                             \
      ADD_FAILURE() << "CNPJ aceito";                                                                           \
    } catch (const pl::EnParam& e) {                                                                            \
      EXPECT_STREQ(e.what(), "CNPJ inválido!");                                                                 \
    }                                                                                                           \
  }                                                                                                             \
                                                                                                                \
  TEST_F(Fixture, ComputerisedRegisterClearsBookPageAndSheet) {                                                 \
    Sql("UPDATE CFGEMPRESAMOX SET REGISTROINFORMAT = 1 WHERE CODIGOEMPRESA = 3");                              \
    Tela& t = Valida();                                                                                         \
    t.Item("LivroRegDest").SetValue("3");                                                                       \
    t.Item("FolhaLivroRegDest").SetValue("4");                                                                  \
    t.Item("FichaRegDest").SetValue("A1");                                                                      \
    t.Item("pCodigoEmpresaDestino").SetValue("3");                                                              \
    for (const char* a : {"LivroRegDest", "FolhaLivroRegDest", "FichaRegDest"}) {                               \
      EXPECT_EQ(t.Param(a), "") << a;                                                                           \
      EXPECT_FALSE(t.EdEnabledField(a)) << a;                                                                   \
    }                                                                                                           \
    t.Item("pCodigoEmpresaDestino").SetValue("2");                                                              \
    EXPECT_TRUE(t.EdEnabledField("LivroRegDest"));                                                              \
    /* A branch transfer outside the variant copies no registration number. */                                \
  }                                                                                                             \
                                                                                                                \
  TEST_F(Fixture, QuestionsBeforeTheRun) {                                                                      \
    Periodo(1, 2, 4, pl::EncodeDate(2025, 7, 1));                                                               \
    Sql("UPDATE PERIODOCALCULO SET DATAINICIALFOLHA = DATE '2025-07-20' WHERE CODIGOEMPRESA = 1 AND "           \
        "CODIGOPERCALCULO = 2");                                                                                \
    Tela& t = Valida();                                                                                         \
    pl::TnRespostasDialogo::Instancia().Adicionar("*superiores a Data de Transferência na Origem*", "Não");    \
    EXPECT_EQ(Lanca([&] { t.AntesExecutareAbrirTransacao(); }), "abort");                                                 \
    pl::TnRespostasDialogo::Instancia().Limpar();                                                               \
    Sql("DELETE FROM PERIODOCALCULO WHERE CODIGOEMPRESA = 1 AND CODIGOPERCALCULO = 2");                         \
    /* Only when the origin has none: the destination's period 5 is before the date. */                      \
    Periodo(2, 6, 4, pl::EncodeDate(2025, 8, 1));                                                               \
    pl::TnRespostasDialogo::Instancia().Adicionar("*superiores a Data de Transferência no Destino*", "Não");    \
    EXPECT_EQ(Lanca([&] { t.AntesExecutareAbrirTransacao(); }), "abort");                                                 \
    pl::TnRespostasDialogo::Instancia().Limpar();                                                               \
    pl::TnRespostasDialogo::Instancia().Adicionar("*superiores a Data*", "Sim");                               \
    EXPECT_EQ(Lanca([&] { t.AntesExecutareAbrirTransacao(); }), "");                                                          \
    /* A leave over the date: "Sim" stops to revise it, "Não" goes on. */                                     \
    t.Item("CodigoFuncContrOrig").SetValue("5");                                                                \
    pl::TnRespostasDialogo::Instancia().Adicionar("*encontra-se afastado na data da transferência*", "Sim");    \
    EXPECT_EQ(Lanca([&] { t.AntesExecutareAbrirTransacao(); }), "abort");                                                 \
    pl::TnRespostasDialogo::Instancia().Limpar();                                                               \
    pl::TnRespostasDialogo::Instancia().Adicionar("*superiores a Data*", "Sim");                               \
    pl::TnRespostasDialogo::Instancia().Adicionar("*encontra-se afastado na data da transferência*", "Não");    \
    EXPECT_EQ(Lanca([&] { t.AntesExecutareAbrirTransacao(); }), "");                                                          \
  }                                                                                                             \
                                                                                                                \
  TEST_F(Fixture, RunChecksThenTransfers) {                                                 \
    Tela& t = Valida();                                                                                         \
    t.Item("pTransfEvFixVar").SetValue("3");                                                                    \
    pl::TnRespostasDialogo::Instancia().Adicionar("*Plano de saúde*", "Sim");                                   \
    staffdesk::TnmoxOTransfFuncCalcInstancia::GetInstance()->ExecutarRunner = [](TCalculoFolha&) {};           \
    EXPECT_EQ(Lanca([&] { t.Executar(); }), "");                                                                \
    EXPECT_EQ(Contar("SELECT COUNT(*) FROM TRANSFFUNCSAIDA"), 1);                                               \
    t.Item("LivroRegDest").SetValue("3");                                                                       \
    EXPECT_EQ(Lanca([&] { t.Executar(); }), "param");                                                                    \
    EXPECT_EQ(Contar("SELECT COUNT(*) FROM TRANSFFUNCSAIDA"), 1);                                               \
  }                                                                                                             \
                                                                                                                \
  TEST_F(Fixture, RecordOfTheTransferOut) {                                                                     \
    Tela& t = Valida();                                                                                         \
    t.CarregarParametros();                                                                                     \
    Sql("INSERT INTO TRANSFFUNCSAIDA (CODIGOEMPRESA, CODIGOFUNCCONTR, DATATRANSF, CODIGOESTAB, TIPOAFASTSEFIP) "   \
        "VALUES (1, 4, DATE '2025-07-16', 9, 'XX')");                                                           \
    t.GravarTabelaTransfFuncSaida();                                                                            \
    auto ds = pl::ExecutarSQL("SELECT CODIGOESTAB, TIPOAFASTSEFIP FROM TRANSFFUNCSAIDA");                        \
    ASSERT_EQ(ds->RecordCount(), 1);                                                                            \
    EXPECT_EQ(ds->FieldByName("CODIGOESTAB")->AsInteger(), 1);                                                  \
    EXPECT_EQ(ds->FieldByName("TIPOAFASTSEFIP")->AsString(), "N2");                                             \
    /* A contract without work place is written at branch 1; a branch transfer is N1. */                     \
    Sql("DELETE FROM FUNCLOCAL WHERE CODIGOFUNCCONTR = 4");                                                     \
    Sql("UPDATE FUNCLOCAL SET CODIGOESTAB = 2 WHERE CODIGOEMPRESA = 1 AND CODIGOFUNCCONTR = 8");                \
    t.Item("CodigoFuncContrOrig").SetValue("8");                                                                \
    t.Item("pTransferencia").SetValue("2");                                                                     \
    t.CarregarParametros();                                                                                     \
    t.GravarTabelaTransfFuncSaida();                                                                            \
    EXPECT_EQ(Contar("SELECT COUNT(*) FROM TRANSFFUNCSAIDA WHERE CODIGOFUNCCONTR = 8 AND CODIGOESTAB = 2 AND "  \
                     "TIPOAFASTSEFIP = 'N1'"),                                                                   \
              1);                                                                                               \
    /* The CPF-change variant writes nothing. */                                                              \
    t.Item("pCodigoMotivoDem").SetValue("9998");                                                                \
    t.Item("CodigoFuncContrOrig").SetValue("7");                                                                \
    t.CarregarParametros();                                                                                     \
    t.GravarTabelaTransfFuncSaida();                                                                            \
    EXPECT_EQ(Contar("SELECT COUNT(*) FROM TRANSFFUNCSAIDA WHERE CODIGOFUNCCONTR = 7"), 0);                     \
  }                                                                                                             \
                                                                                                                \
  TEST_F(Fixture, WarningLabelAboveThePanel) {                                                                  \
    Tela& t = Abrir();                                                                                          \
    pl::TnLabel* l = t.GetForm().Label("LblAviso");                                                             \
    ASSERT_NE(l, nullptr);                                                                                      \
    EXPECT_EQ(l->Caption, staffdesk::TnmoxDPTransfFunc::kAviso);                                                \
    EXPECT_EQ(l->Cor, "clRed");                                                                                 \
    /* What the host shows of the panel starts with it. */                                                      \
    const std::string painel = pl::DescreverParametros(t, false);                                               \
    EXPECT_EQ(painel.rfind("rótulo LblAviso (clRed): Aviso: Esta rotina SOMENTE deve ser utilizada em casos de: "\
                           "Cisão, Incorporação ou Empresas mesmo Grupo.\n    Somente quando", 0), 0u)          \
        << painel;                                                                                              \
    EXPECT_NE(pl::DescreverParametros(t, true).find("\"labels\""), std::string::npos);                          \
  }                                                                                                             \
                                                                                                                \
  TEST_F(Fixture, CauseCatalogueOfTheTransferItem) {                                                            \
    Sql("INSERT INTO CAUSADEMISSAO (CODIGOCAUSA, DESCRCAUSA, CODIGOMOTIVODESLIG) VALUES (5, 'Sucessão', 43)");    \
    Sql("INSERT INTO CAUSADEMISSAO (CODIGOCAUSA, DESCRCAUSA, CODIGOMOTIVODESLIG) VALUES (6, 'Pedido', 11)");      \
    /* The catalogue's query (recordsdesk is not loaded here: a plug-in lives as long as the process). */      \
    auto cat = pl::ExecutarSQL(recordsdesk::TnMoxDCCausaDemissaoMotivoDesligeSocial::kSQL);                     \
    std::string causas;                                                                                         \
    for (cat->First(); !cat->Eof(); cat->Next())                                                                \
      causas += cat->FieldByName("CODIGOCAUSA")->AsString() + ":" + cat->FieldByName("CODIGOMOTIVODESLIG")->AsString() + ";"; \
    EXPECT_EQ(causas, "5:43;99:11;100:99;101:12;");                                                             \
  }                                                                                                             \
                                                                                                                \
  TEST_F(Fixture, ClosedESocialPeriodOfTheDestinationRefuses) {                                                 \
    Sql("INSERT INTO ESOCIALTRANSACAO (CODIGOEMPRESA, CODIGOESOCIALTRANSACAO, EVENTO, STATUS, OPERACAO) VALUES "  \
        "(2, 1, 'S-1299', 8, 1)");                                                                              \
    Sql("INSERT INTO ESOCIALDADOSS1299 (CODIGOEMPRESA, CODIGOESOCIALTRANSACAO, COMPET, INDAPURACAO) VALUES "     \
        "(2, 1, DATE '2025-07-01', 1)");                                                                        \
    Tela& t = Valida();                                                                                         \
    std::string alias;                                                                                          \
    const std::string msg = Recusa(t, &alias);                                                                  \
    EXPECT_NE(msg.find("competência 07/2025"), std::string::npos) << msg;                                       \
    EXPECT_EQ(alias, "DataTransfDest");                                                                         \
  }                                                                                                             \
                                                                                                                \
  TEST_F(Fixture, BranchKindFollowsTheSuiteSetting) {                                                           \
    Sql("INSERT INTO SITUACAO (CODIGOSIT, DESCRSIT, TIPOSIT, PERDEFERIAS) VALUES (10, 'Transf. filial', '12', 0)"); \
    {                                                                                                           \
      Tela& t = Abrir();                                                                                        \
      EXPECT_FALSE(t.EdEnabledField("pTransferencia"));                                                         \
      EXPECT_FALSE(t.EdEnabledField("pCodigoSit"));                                                             \
      EXPECT_EQ(t.Param("pCodigoSit"), "12");                                                                   \
      EXPECT_EQ(t.Param("pCodigoMotivoDem"), "9999");                                                           \
      pl::DestruirDMDefinitivo(dm_);                                                                            \
      dm_ = nullptr;                                                                                            \
    }                                                                                                           \
    pl::nConfig().SetValor("HabilitaTransferenciaFilial", "1");                                                 \
    Tela& t = Abrir();                                                                                          \
    EXPECT_TRUE(t.EdEnabledField("pTransferencia"));                                                            \
    t.Item("pCodigoEmpresaOrigem").SetValue("1");                                                               \
    t.Item("pTransferenciaEmpresa").SetValue("1");                                                              \
    t.Item("pTransferencia").SetValue("2");                                                                     \
    EXPECT_EQ(t.Param("pCodigoSit"), "10");                                                                     \
    EXPECT_FALSE(t.EdEnabledField("pCodigoSit"));                                                               \
    EXPECT_EQ(t.Param("pCodigoEmpresaDestino"), "1");                                                           \
    EXPECT_FALSE(t.EdEnabledField("pCodigoEmpresaDestino"));                                                    \
    EXPECT_FALSE(t.EdEnabledField("TipoAdm"));                                                                  \
    /* The code is proposed in the origin company; the registration number only for kind Empresa. */          \
    t.Item("CodigoFuncContrOrig").SetValue("4");                                                                \
    t.npqDovodOroza->SairDoItem("pCodigoEmpresaDestino");                                                       \
    EXPECT_EQ(t.Param("CodigoFuncContrDest"), "10");                                                            \
    EXPECT_EQ(t.Param("pMatriculaeSocialDest"), "");                                                            \
    t.Item("pTransferencia").SetValue("1");                                                                     \
    EXPECT_EQ(t.Param("pCodigoSit"), "12");                                                                     \
    pl::nConfig().LimparValores();                                                                              \
  }                                                                                                             \
                                                                                                                \
  TEST_F(Fixture, WebCallbacksForTheDestination) {                                                              \
    Tela& t = Abrir();                                                                                          \
    EXPECT_EQ(t.BuscaCpfENomeSubstitutoAjax(R"({"codigoempresadest": 2})"),                                      \
              R"({"CPFSubstituto":"52998224725","DataNascSubstituto":"15/03/1970","NomeSubstituto":"Maria Souza"})"); \
    EXPECT_EQ(t.BuscaCpfENomeSubstitutoAjax("{}"),                                                              \
              R"({"CPFSubstituto":"","DataNascSubstituto":"","NomeSubstituto":""})");                           \
    EXPECT_EQ(t.BuscaInfoEmpresaDestinoAjax(R"({"CodigoEmpresaDest": 2, "codigoestabdest": 3})"),                \
              R"({"CNPJSucessor":"529.982.247-25","RazaoSocialSucessor":"Empresa 2","TpInscSuc":1})");          \
  }

}  // namespace teste
