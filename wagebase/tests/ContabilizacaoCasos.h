#pragma once
// The accounting run on Firebird and PostgreSQL: which periods and
// employees it walks and in what order, the refusals of a posting run, the
// messages and the automated-calculation statuses, and what it hands back.
// The sources of entries and the output are replaced by a double that
// records each call with the run state it saw.
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/core/ArquivoSeguro.h"
#include "platform/brand/CalcAutoEtapaEmp.h"
#include "platform/core/ControleUsuario.h"
#include "platform/core/Format.h"
#include "platform/core/ModeFlags.h"
#include "platform/core/ClassRegistry.h"
#include "platform/files/FileUtils.h"
#include "platform/ui/Dialogos.h"
#include "platform/ui/MessageTree.h"
#include "wagebase/accounting/posting/nMoxDPContabiliza.h"
#include "wagebase/accounting/run/nmoxOContabilizacao.h"
#include "wagebase/tests/SharedRulesBanco.h"

namespace teste_contabilizacao {

using pl::VarArrayOf;
using pl::Variant;

// One call of a step, with the run state it saw.
struct TChamada {
  std::string passo;
  int empresa = 0;
  int periodo = 0;
  int contrato = 0;
  int outEmp = 0;
  double centroCusto = 0;
  int status = -1;  // status of step 10 of the company at the call
  bool operator==(const TChamada&) const = default;
};

inline std::ostream& operator<<(std::ostream& o, const TChamada& c) {
  return o << c.passo << "(" << c.empresa << "/" << c.periodo << "/" << c.contrato << "/" << c.outEmp << "/"
           << c.centroCusto << ")";
}

// The run with its later steps replaced: every source of entries adds one
// entry keyed by company, period, contract, other company and cost centre.
class TContabilizacaoDupla : public TmoxOContabilizacao {
 public:
  std::vector<TChamada> chamadas;
  std::vector<int> saidas;  // companies whose group was output (kinds 1 and 2)
  std::vector<int> entradasNaSaida;
  bool falharNoEvento = false;

  void Registrar(const char* passo, bool lancar) {
    TChamada c{passo,
               FCodigoEmpresaContabiliza,
               Param("pCodigoPerCalculo").AsInteger(),
               FCodigoFuncContr,
               FCodigoOutEmp,
               FCodigoCentroCusto,
               pl::ControleCalcAutoEtapaEmp().PegarStatusEtapa(FCodigoEmpresaContabiliza,
                                                               pl::tExecutarContabilizacao)};
    chamadas.push_back(c);
    if (!lancar) return;
    TContabilizaLctCtb e;
    e.Chave = "C" + std::to_string(c.empresa) + "P" + std::to_string(c.periodo) + "F" +
              std::to_string(c.contrato) + "O" + std::to_string(c.outEmp) + "CC" +
              std::to_string(static_cast<long long>(c.centroCusto));
    e.CodigoEmpresa = c.empresa;
    e.ValorLcto = 10;
    FCtb->AddOrUpdate(e);
  }
  void VerifCalculoEvento() override {
    if (falharNoEvento) throw pl::Exception("falha simulada");
    Registrar("Evento", true);
  }
  void VerifCalculoRateio() override { Registrar("Rateio", true); }
  void VerifImpostoCalc() override { Registrar("Imposto", false); }
  void VerifTercOutEmp(const std::string&, bool) override { Registrar("Terceiros", false); }
  void ContabilizarCompensacao(const std::string&, const std::string&) override {
    Registrar("Compensacao", false);
  }
  void TotalizarContaGerencial() override {}
  void FinalizarGrupo() override {}
  void GerarSaidaGrupo(const TGrupo& g) override {
    saidas.push_back(g.CodigoEmpresa);
    entradasNaSaida.push_back(FCtb->Count());
  }
  void MensagemFinalArquivo() override {}

  // The steps that saw an employee, as "passo empresa/contrato".
  std::vector<std::string> Resumo(bool soFuncionarios = true) const {
    std::vector<std::string> r;
    for (const auto& c : chamadas)
      if (!soFuncionarios || c.contrato != 0)
        r.push_back(c.passo + " " + std::to_string(c.empresa) + "/" + std::to_string(c.contrato));
    return r;
  }
};

class Contabilizacao : public teste_regras::BancoRegras {
 protected:
  void SetUp() override {
    BancoRegras::SetUp();
    if (IsSkipped()) return;
    Inserir("TIPOCONTRATO", "CODIGOTIPOCONTR, TIPOCONTR", VarArrayOf({1, "01"}));
    // Companies 1 to 3, each with establishment 1 posting into accounting in 2024.
    for (int e : {1, 2, 3}) {
      Inserir("EMPRESA", "CODIGOEMPRESA, NOMEEMPRESA", VarArrayOf({e, "Empresa " + std::to_string(e)}));
      Inserir("CFGEMPRESAMOX",
              "CODIGOEMPRESA, CODIGOGRUPOTABELACONTABIL, CONTABILIZA, UTILRATEIO, RATEIOGERENCIAL",
              VarArrayOf({e, 1, "1", 0, 0}));
      Inserir("ESTAB", "CODIGOEMPRESA, CODIGOESTAB, NOMEESTAB, INSCRFEDERAL",
              VarArrayOf({e, 1, "Matriz", "1234567800019" + std::to_string(e)}));
      Inserir("CFGESTABCTB", "CODIGOEMPRESA, CODIGOESTAB, USACONTABILIDADE, DATAINICIALEXERC, DATAFINALEXERC",
              VarArrayOf({e, 1, "1", D(2024, 1, 1), D(2024, 12, 31)}));
      Inserir("CFGESTABMOX", "CODIGOEMPRESA, CODIGOESTAB, CODIGOESTABCTB, CODIGOTABGPS",
              VarArrayOf({e, 1, 1, 1}));
    }
    // Monthly payrolls of 03/2024: period 5 of companies 1 and 2, period 6 of
    // company 3; a monthly payroll of 04/2024 (period 7) of company 1.
    Periodo(1, 5, 1, D(2024, 3, 1));
    Periodo(2, 5, 1, D(2024, 3, 1));
    Periodo(3, 6, 1, D(2024, 3, 1));
    Periodo(1, 7, 1, D(2024, 4, 1));
  }
  void TearDown() override {
    pl::SetEhCalcAutoFolha(false);
    pl::LiberarControleCalcAutoEtapaEmp();
    pl::ControleUsuario()->Restaurar();
    BancoRegras::TearDown();
  }

  static void TabelasDaEmpresa1(std::initializer_list<int> tabelas);
  static std::vector<std::string> PreviaEmpresa1Periodo5();
  static void Periodo(int emp, int per, int tipo, const Variant& compet) {
    const pl::TDateTime c = compet.AsDateTime();
    Inserir("PERIODOCALCULO",
            "CODIGOEMPRESA, CODIGOPERCALCULO, CODIGOTIPOCALC, COMPET, DATAINICIALFOLHA, DATAFINALFOLHA",
            VarArrayOf({emp, per, tipo, compet, compet, Variant::FromDate(pl::EndOfTheMonth(c))}));
  }
  // An employee calculated in the period, with the location row of the period.
  static void Funcionario(int emp, int contr, int per, const std::string& nome) {
    const int pessoa = emp * 100 + contr;
    if (Contar("FUNCCONTRATO", "CODIGOEMPRESA = " + std::to_string(emp) +
                                   " AND CODIGOFUNCCONTR = " + std::to_string(contr)) == 0) {
      Inserir("FUNCPESSOA", "CODIGOFUNCPESSOA, NOMEFUNC", VarArrayOf({pessoa, nome}));
      Inserir("FUNCCONTRATO", "CODIGOEMPRESA, CODIGOFUNCCONTR, CODIGOFUNCPESSOA, CODIGOTIPOCONTR, DATAADM",
              VarArrayOf({emp, contr, pessoa, 1, D(2020, 1, 1)}));
      Inserir("FUNCLOCAL", "CODIGOEMPRESA, CODIGOFUNCCONTR, DATATRANSF, CODIGOESTAB, CLASSIFORGAN",
              VarArrayOf({emp, contr, D(2020, 1, 1), 1, "01"}));
    }
    Inserir("FUNCPERCALCULO", "CODIGOEMPRESA, CODIGOFUNCCONTR, CODIGOPERCALCULO, DATALOCAL",
            VarArrayOf({emp, contr, per, D(2020, 1, 1)}));
  }
  static void Imposto(int emp, int contr, int per, int seq, const Variant& centro, const Variant& outEmp) {
    Inserir("IMPOSTOCALCULO",
            "CODIGOEMPRESA, CODIGOPERCALCULO, CODIGOFUNCCONTR, SEQ, CODIGOESTAB, CODIGOCENTROCUSTO, "
            "CODIGOOUTEMP, "
            "COMPROCESSO",
            VarArrayOf({emp, per, contr, seq, 1, centro, outEmp, "1"}));
  }

  // A preview (kind 0) or other kind of the reference period.
  std::unique_ptr<TContabiliza> Rodar(TContabilizacaoDupla& run, int tipo,
                                      const std::string& empresas = "1..3", int empRef = 1, int perRef = 5,
                                      int grupo = 0, pl::ITreeMessager* msgs = nullptr,
                                      pl::TDateTime dataLcto = 0, const std::string& funcs = "") {
    TmoxOContabilizacao::TRequisicao r;
    r.Empresas = empresas;
    r.Funcs = funcs;
    r.CodigoGrupoProc = grupo;
    r.CodigoEmpresa = empRef;
    r.CodigoPerCalculo = perRef;
    r.DataLcto = dataLcto ? dataLcto : pl::EncodeDate(2024, 3, 31);
    r.TipoCtb = tipo;
    r.TipoArqTexto = tipo == tcArquivo ? 7 : 0;
    r.ListaMensagem = msgs;
    r.VerificarTercOutEmp = true;
    return run.Executar(r);
  }
};

// Only companies with rows of the reference period's type and competence,
// in company and period order; each company's steps after its employees.
TEST_P(Contabilizacao, PeriodosDaCompetenciaEmOrdemDeEmpresaEPeriodo) {
  Funcionario(3, 1, 6, "Carla");
  Funcionario(1, 2, 5, "Bruno");
  Funcionario(1, 1, 5, "Ana");
  Funcionario(1, 1, 7, "Ana");  // another competence: not walked
  TContabilizacaoDupla run;
  auto ctb = Rodar(run, tcPrevia);
  EXPECT_EQ(run.Resumo(false),
            (std::vector<std::string>{"Evento 1/1", "Evento 1/2", "Terceiros 1/0", "Compensacao 1/0",
                                      "Terceiros 2/0", "Compensacao 2/0", "Evento 3/1", "Terceiros 3/0",
                                      "Compensacao 3/0"}));
  // Kinds 0 and 3 hand back one container with the entries of every company.
  ASSERT_NE(ctb, nullptr);
  ASSERT_EQ(ctb->Count(), 3);
  EXPECT_EQ(ctb->GetLctCtb(0).CodigoEmpresa, 1);
  EXPECT_EQ(ctb->GetLctCtb(2).CodigoEmpresa, 3);
  EXPECT_TRUE(run.saidas.empty());
  EXPECT_EQ(run.FCompet, "03/2024");
  EXPECT_EQ(run.FCtb, nullptr);
}

// A reference period of type 7, 8, 10 or 20 selects only the periods with
// its own code; type 1 takes every company's period of the competence.
TEST_P(Contabilizacao, TipoEspecialSelecionaSoOPeriodoDeMesmoCodigo) {
  for (int tipo : {7, 8, 10, 20}) {
    SCOPED_TRACE(tipo);
    const int per = 20 + tipo;
    Periodo(1, per, tipo, D(2024, 5, 1));
    Periodo(2, per, tipo, D(2024, 5, 1));
    Periodo(3, per + 1, tipo, D(2024, 5, 1));
    Funcionario(1, 1, per, "Ana");
    Funcionario(2, 1, per, "Davi");
    Funcionario(3, 1, per + 1, "Carla");
    TContabilizacaoDupla run;
    Rodar(run, tcAuditoria, "1..3", 1, per);
    EXPECT_EQ(run.Resumo(), (std::vector<std::string>{"Evento 1/1", "Evento 2/1"}));
  }
  Periodo(1, 60, 1, D(2024, 6, 1));
  Periodo(3, 61, 1, D(2024, 6, 1));
  Funcionario(1, 1, 60, "Ana");
  Funcionario(3, 1, 61, "Carla");
  TContabilizacaoDupla run;
  Rodar(run, tcAuditoria, "1..3", 1, 60);
  EXPECT_EQ(run.Resumo(), (std::vector<std::string>{"Evento 1/1", "Evento 3/1"}));
}

// An empty main cursor: nothing back, no message, no status.
TEST_P(Contabilizacao, SemPeriodoNadaVoltaNemMensagemNemStatus) {
  pl::SetEhCalcAutoFolha(true);
  pl::TnClientDataSet emps;
  emps.AddField("CODIGOEMPRESA", pl::ftInteger);
  emps.CreateDataSet();
  emps.AppendRecord({1});
  pl::ControleCalcAutoEtapaEmp().IniciarControleEtapas(emps, ";10");
  pl::TnListaMensagem msgs;
  TContabilizacaoDupla run;
  EXPECT_EQ(Rodar(run, tcContabilizar, "1..3", 1, 99, 0, &msgs), nullptr);
  EXPECT_TRUE(msgs.IsEmpty());
  EXPECT_TRUE(run.chamadas.empty());
  EXPECT_EQ(pl::ControleCalcAutoEtapaEmp().PegarStatusEtapa(1, pl::tExecutarContabilizacao), pl::tsecaNenhum);
}

// A calculation group replaces the typed companies; a company list that is
// empty, or a list text that is not codes and ranges, is refused before
// anything is read.
TEST_P(Contabilizacao, GrupoSubstituiEmpresasEListaVaziaOuInvalidaERecusada) {
  Inserir("GRUPOEMPRESA", "CODIGOGRUPOPROC, CODIGOEMPRESAPROC", VarArrayOf({4, 2}));
  Funcionario(1, 1, 5, "Ana");
  Funcionario(2, 1, 5, "Davi");
  TContabilizacaoDupla run;
  Rodar(run, tcPrevia, "1", 1, 5, 4);
  EXPECT_EQ(run.Resumo(), (std::vector<std::string>{"Evento 2/1"}));

  TContabilizacaoDupla semGrupo;
  EXPECT_EQ(Rodar(semGrupo, tcPrevia, "1..3", 1, 5, 9),
            nullptr);  // a group without companies selects nothing
  EXPECT_TRUE(semGrupo.chamadas.empty());

  for (const char* lista : {"", "  "}) {
    TContabilizacaoDupla vazia;
    EXPECT_EQ(teste_regras::MensagemDe([&] { Rodar(vazia, tcPrevia, lista); }),
              "Informe ao menos uma empresa para a contabilização.");
  }
  TContabilizacaoDupla invalida;
  EXPECT_NE(teste_regras::MensagemDe([&] { Rodar(invalida, tcPrevia, "1; drop table EMPRESA"); }), "");
  EXPECT_NE(
      teste_regras::MensagemDe([&] { Rodar(invalida, tcPrevia, "1..3", 1, 5, 0, nullptr, 0, "1 or 1=1"); }),
      "");
  EXPECT_TRUE(invalida.chamadas.empty());
  EXPECT_EQ(Contar("EMPRESA"), 3);
  EXPECT_EQ(teste_regras::MensagemDe([&] { Rodar(invalida, 4); }), "Tipo de contabilização inválido: 4.");
}

// Kind 1: a company posting outside its fiscal year, not using accounting
// or refused to the user is passed over with its message (with or without a
// message sink), sets the error flag and status 3, and the next company is
// still posted. Kinds 1 and 2 output and empty the container per company.
TEST_P(Contabilizacao, ContabilizacaoRecusaEmpresaEContinuaComAProxima) {
  Funcionario(1, 1, 5, "Ana");
  Funcionario(2, 1, 5, "Davi");
  Funcionario(3, 1, 6, "Carla");
  pl::ExecutarSQLDireto("UPDATE CFGESTABCTB SET DATAFINALEXERC = :D WHERE CODIGOEMPRESA = 1",
                        D(2024, 3, 30));  // posting date 31/03: one day after
  pl::ExecutarSQLDireto("UPDATE CFGESTABCTB SET USACONTABILIDADE = '0' WHERE CODIGOEMPRESA = 2");
  pl::ControleUsuario()->SetRegraAcao([](int emp, int, pl::TDateTime, pl::TDateTime) {
    return emp == 3 ? std::string("Usuário sem direito de contabilizar a empresa 3") : std::string();
  });
  struct TCaso {
    bool comMensagens;
  };
  for (TCaso caso : {TCaso{true}, TCaso{false}}) {
    SCOPED_TRACE(caso.comMensagens);
    pl::TnListaMensagem msgs;
    TContabilizacaoDupla run;
    EXPECT_EQ(Rodar(run, tcContabilizar, "1..3", 1, 5, 0, caso.comMensagens ? &msgs : nullptr), nullptr);
    EXPECT_TRUE(run.TemErro());
    EXPECT_TRUE(run.Resumo().empty());
    EXPECT_TRUE(run.saidas.empty());
    if (!caso.comMensagens) continue;
    EXPECT_EQ(msgs.ParaTexto(),
              "(x) [Confirmação] 1 - Empresa 1\n"
              "  [Erro] O período selecionado está fora do exercício social da empresa.\n"
              "(x) [Confirmação] 2 - Empresa 2\n"
              "  [Erro] O módulo da Contabilidade não está disponível ou esta empresa não utiliza "
              "contabilização.\n"
              "(x) [Confirmação] 3 - Empresa 3\n"
              "  [Erro] Usuário sem direito de contabilizar a empresa 3\n");
  }

  // The same request as a preview refuses nothing.
  TContabilizacaoDupla previa;
  EXPECT_NE(Rodar(previa, tcPrevia), nullptr);
  EXPECT_FALSE(previa.TemErro());

  // With company 1 allowed again: it is posted alone, its group output once.
  pl::ExecutarSQLDireto("UPDATE CFGESTABCTB SET DATAFINALEXERC = :D WHERE CODIGOEMPRESA = 1", D(2024, 3, 31));
  for (int tipo : {tcContabilizar, tcArquivo}) {
    TContabilizacaoDupla run;
    EXPECT_EQ(Rodar(run, tipo, "1..3", 1, 5), nullptr);
    if (tipo == tcContabilizar) {
      EXPECT_EQ(run.saidas, (std::vector<int>{1}));
    } else {
      EXPECT_EQ(run.saidas, (std::vector<int>{1, 2, 3}));  // files know no refusal
    }
    EXPECT_EQ(run.entradasNaSaida, std::vector<int>(run.saidas.size(), 1));  // emptied after each company
  }
}

// Layout 2 writes one file for every company of the run: it takes its name
// only once every company is written, so a run failing at the second company
// (a full disk) leaves the earlier file as it was and no temporary file; a
// run that succeeds holds every company.
class TContabilizacaoArquivoUnico : public TContabilizacaoDupla {
 public:
  int falharNaEmpresa = 0;
  void GerarSaidaGrupo(const TGrupo& g) override { TmoxOContabilizacao::GerarSaidaGrupo(g); }
  void MensagemFinalArquivo() override { TmoxOContabilizacao::MensagemFinalArquivo(); }
  void GerarArquivoTexto(int, const TGrupo& g) override {
    if (g.CodigoEmpresa == falharNaEmpresa)
      throw pl::Exception("Não foi possível gravar o arquivo " + NomeArq() + ": não há espaço livre no disco.");
    pl::AcrescentarConteudoEmArquivo(NomeArq(), "empresa " + std::to_string(g.CodigoEmpresa) + "\n");
  }
};

TEST_P(Contabilizacao, ArquivoDeTodasAsEmpresasSoTomaONomeNoFim) {
  Funcionario(1, 1, 5, "Ana");
  Funcionario(2, 1, 5, "Davi");
  char molde[] = "/tmp/ctb-arquivo-XXXXXX";
  ASSERT_NE(::mkdtemp(molde), nullptr);
  const std::filesystem::path pasta(molde);
  auto rodar = [&](int falhar) {
    TContabilizacaoArquivoUnico run;
    run.falharNaEmpresa = falhar;
    TmoxOContabilizacao::TRequisicao r;
    r.Empresas = "1..2";
    r.CodigoEmpresa = 1;
    r.CodigoPerCalculo = 5;
    r.DataLcto = pl::EncodeDate(2024, 3, 31);
    r.TipoCtb = tcArquivo;
    r.TipoArqTexto = 2;
    r.PastaArq = pasta.string();
    r.VerificarTercOutEmp = true;
    run.Executar(r);
    return run.CaminhoArquivoGravado();
  };
  auto arquivos = [&] {
    std::vector<std::string> r;
    for (const auto& e : std::filesystem::directory_iterator(pasta)) r.push_back(e.path().filename().string());
    std::sort(r.begin(), r.end());
    return r;
  };
  const std::string gravado = rodar(0);
  ASSERT_FALSE(gravado.empty());
  const std::string nome = std::filesystem::path(gravado).filename().string();
  EXPECT_EQ(pl::LerArquivo(gravado), "empresa 1\nempresa 2\n");
  pl::GravarConteudoEmArquivo(gravado, "antigo\n");

  EXPECT_THROW(rodar(2), pl::Exception);
  EXPECT_EQ(pl::LerArquivo(gravado), "antigo\n");
  EXPECT_EQ(arquivos(), std::vector<std::string>{nome});

  // Again, whole: the earlier file replaced, not appended to.
  rodar(0);
  EXPECT_EQ(pl::LerArquivo(gravado), "empresa 1\nempresa 2\n");
  EXPECT_EQ(arquivos(), std::vector<std::string>{nome});
  std::filesystem::remove_all(pasta);
}

// Employees transferred out in the month: a warning under the company node.
TEST_P(Contabilizacao, TransferidoNoMesGeraAviso) {
  Funcionario(1, 1, 5, "Ana");
  Funcionario(1, 2, 5, "Bruno");
  Inserir("TRANSFFUNCSAIDA", "CODIGOEMPRESA, CODIGOFUNCCONTR, DATATRANSF",
          VarArrayOf({1, 2, D(2024, 3, 15)}));
  Inserir("TRANSFFUNCSAIDA", "CODIGOEMPRESA, CODIGOFUNCCONTR, DATATRANSF",
          VarArrayOf({1, 1, D(2024, 2, 15)}));
  pl::TnListaMensagem msgs;
  TContabilizacaoDupla run;
  Rodar(run, tcPrevia, "1", 1, 5, 0, &msgs);
  EXPECT_EQ(
      msgs.ParaTexto(),
      "(!) [Confirmação] 1 - Empresa 1\n"
      "  [Aviso] Funcionário transferido: Bruno. Deve-se transferir os valores das provisões entre filiais "
      "manualmente na Contabilidade\n");
}

// Tax rows decide the source of each employee's values: a row without cost
// centre and other company goes to the calculated events, one with them to
// the apportionment, each followed by the taxes; without tax rows the
// apportionment combinations decide, and without those the events once.
TEST_P(Contabilizacao, LinhasDeImpostoERateioEscolhemAOrigem) {
  Funcionario(1, 1, 5, "Ana");
  Funcionario(1, 2, 5, "Bruno");
  Funcionario(1, 3, 5, "Caio");
  Imposto(1, 1, 5, 1, Variant::Null(), Variant::Null());
  Imposto(1, 1, 5, 2, Variant(int64_t{12}), Variant(7));
  Inserir(
      "CALCULORATEIO",
      "CODIGOEMPRESA, CODIGOFUNCCONTR, CODIGOPERCALCULO, CODIGOEVENTO, SEQ, CODIGOOUTEMP, CODIGOCENTROCUSTO, "
      "VALOREVENTO",
      VarArrayOf({1, 2, 5, 1, 1, 8, int64_t{30}, 100.0}));
  Inserir(
      "CALCULORATEIO",
      "CODIGOEMPRESA, CODIGOFUNCCONTR, CODIGOPERCALCULO, CODIGOEVENTO, SEQ, CODIGOOUTEMP, CODIGOCENTROCUSTO, "
      "VALOREVENTO",
      VarArrayOf({1, 2, 5, 1, 2, Variant::Null(), int64_t{31}, 50.0}));
  TContabilizacaoDupla run;
  Rodar(run, tcPrevia, "1");
  std::vector<TChamada> func;
  for (const auto& c : run.chamadas)
    if (c.contrato) func.push_back(c);
  EXPECT_EQ(func, (std::vector<TChamada>{{"Evento", 1, 5, 1, 0, 0, 0},
                                         {"Imposto", 1, 5, 1, 0, 0, 0},
                                         {"Rateio", 1, 5, 1, 7, 12, 0},
                                         {"Imposto", 1, 5, 1, 7, 12, 0},
                                         {"Rateio", 1, 5, 2, 8, 30, 0},
                                         {"Rateio", 1, 5, 2, 0, 31, 0},
                                         {"Evento", 1, 5, 3, 0, 0, 0}}));
}

// Automated calculation: status 1 for every company while the run works,
// 3 with the text for a refused company, 4 for the others at the end (also
// when a step fails); a company whose configuration does not post is
// passed over silently.
TEST_P(Contabilizacao, CalculoAutomaticoRegistraStatusDaEtapa) {
  Funcionario(1, 1, 5, "Ana");
  Funcionario(2, 1, 5, "Davi");
  Funcionario(3, 1, 6, "Carla");
  pl::ExecutarSQLDireto("UPDATE CFGESTABCTB SET USACONTABILIDADE = '0' WHERE CODIGOEMPRESA = 2");
  pl::ExecutarSQLDireto("UPDATE CFGEMPRESAMOX SET CONTABILIZA = '0' WHERE CODIGOEMPRESA = 3");
  pl::SetEhCalcAutoFolha(true);
  pl::TnClientDataSet emps;
  emps.AddField("CODIGOEMPRESA", pl::ftInteger);
  emps.CreateDataSet();
  for (int e : {1, 2, 3}) emps.AppendRecord({e});
  auto& controle = pl::ControleCalcAutoEtapaEmp();
  controle.IniciarControleEtapas(emps, ";10");
  TContabilizacaoDupla run;
  Rodar(run, tcContabilizar);
  EXPECT_EQ(run.Resumo(), (std::vector<std::string>{"Evento 1/1"}));
  EXPECT_EQ(run.chamadas.front().status, pl::tsecaProcessando);
  EXPECT_EQ(controle.PegarStatusEtapa(1, pl::tExecutarContabilizacao), pl::tsecaConcluido);
  EXPECT_EQ(controle.PegarStatusEtapa(2, pl::tExecutarContabilizacao), pl::tsecaErro);
  EXPECT_EQ(controle.PegarTextoEtapa(2, pl::tExecutarContabilizacao),
            "O módulo da Contabilidade não está disponível ou esta empresa não utiliza contabilização.");
  EXPECT_EQ(controle.PegarStatusEtapa(3, pl::tExecutarContabilizacao), pl::tsecaConcluido);

  controle.IniciarControleEtapas(emps, ";10");
  TContabilizacaoDupla falha;
  falha.falharNoEvento = true;
  EXPECT_EQ(teste_regras::MensagemDe([&] { Rodar(falha, tcPrevia); }), "falha simulada");
  EXPECT_EQ(controle.PegarStatusEtapa(1, pl::tExecutarContabilizacao), pl::tsecaConcluido);
  EXPECT_EQ(falha.FCurPeriodoCalculo, nullptr);  // released
}

// The run state's loaders: chart of accounts of the accounting company or
// of the company itself, layout by company or by code, fixed tables by
// event structure, former establishments, the establishment registration.
TEST_P(Contabilizacao, CarregadoresDoEstadoDaContabilizacao) {
  pl::ExecutarSQLDireto(
      "UPDATE CFGEMPRESAMOX SET CODIGOEMPCTB = 9, CODIGOLAYOUTCONTABILIZACAO = 3 "
      "WHERE CODIGOEMPRESA = 1");
  Inserir("PLANOESPEC", "CODIGOEMPRESA, CONTACTB, CLASSIFCONTA", VarArrayOf({2, int64_t{110}, "1.1.10"}));
  Inserir("LAYOUTARQCONTABILIZACAO", "CODIGOLAYOUTCONTABILIZACAO, NOMEARQ, QTDECONTASLINHA",
          VarArrayOf({3, "ctb3.txt", 2}));
  Inserir("LAYOUTARQCONTABILIZACAO", "CODIGOLAYOUTCONTABILIZACAO, NOMEARQ, QTDECONTASLINHA",
          VarArrayOf({4, "ctb4.txt", 1}));
  TmoxOContabilizacao run;
  // Company 1's accounting company 9 has no chart: the company's own (empty).
  run.CarregarCursores(1, 0);
  EXPECT_TRUE(run.FCurPlanoEspec->IsEmpty());
  EXPECT_EQ(run.FcurLeauiteArq->FieldByName("NOMEARQ")->AsString(), "ctb3.txt");
  run.CarregarCursores(2, 0);
  EXPECT_EQ(run.FCurPlanoEspec->RecordCount(), 1);
  EXPECT_TRUE(run.FcurLeauiteArq->IsEmpty());
  run.CarregarCursores(2, 4);
  EXPECT_EQ(run.FcurLeauiteArq->FieldByName("NOMEARQ")->AsString(), "ctb4.txt");

  for (auto [ev, estrut, tab] :
       {std::tuple{91, "97.07.01", 1011}, {92, "97.09.06", 1099}, {93, "01.01.01", 1}}) {
    Inserir("EVENTO", "CODIGOEVENTO, CODIGOESTRUT", VarArrayOf({ev, estrut}));
    Inserir("EVENTOTABELACONTABIL", "CODIGOGRUPOTABELACONTABIL, CODIGOEVENTO, CODIGOTABCTB",
            VarArrayOf({1, ev, tab}));
  }
  Inserir("EVENTOTABELACONTABIL", "CODIGOGRUPOTABELACONTABIL, CODIGOEVENTO, CODIGOTABCTB",
          VarArrayOf({2, 91, 2011}));
  run.CarregaTabelasContabeis();
  run.FCodigoGrupoTabelaContabil = 2;
  run.BuscarCodigoTabCtbEvento();
  EXPECT_EQ(run.FCodigoTabCtbFerias, 2011);
  EXPECT_EQ(run.FCodigoTabCtbPlanoSaudeOutrosFerias, 0);
  run.FCodigoGrupoTabelaContabil = 1;
  run.BuscarCodigoTabCtbEvento();
  EXPECT_EQ(run.FCodigoTabCtbFerias, 1011);
  EXPECT_EQ(run.FCodigoTabCtbPlanoSaudeOutrosFerias, 1099);
  EXPECT_EQ(run.FCodigoTabCtbAbono, 0);

  Inserir("FUNCLOCAL", "CODIGOEMPRESA, CODIGOFUNCCONTR, DATATRANSF, CODIGOESTAB",
          VarArrayOf({1, 1, D(2020, 1, 1), 1}));
  Inserir("FUNCLOCAL", "CODIGOEMPRESA, CODIGOFUNCCONTR, DATATRANSF, CODIGOESTAB",
          VarArrayOf({1, 1, D(2023, 1, 1), 2}));
  Inserir("FUNCLOCAL", "CODIGOEMPRESA, CODIGOFUNCCONTR, DATATRANSF, CODIGOESTAB",
          VarArrayOf({2, 1, D(2020, 1, 1), 1}));
  run.CarregarCursorTransfFuncSaidaContabil("1..2", "");
  ASSERT_EQ(run.FCurTransfFuncSaidaContabil->RecordCount(), 1);
  EXPECT_EQ(run.FCurTransfFuncSaidaContabil->FieldByName("CODIGOESTABOLD")->AsInteger(), 1);
  run.CarregarCursorTransfFuncSaidaContabil("2", "1");
  EXPECT_TRUE(run.FCurTransfFuncSaidaContabil->IsEmpty());
}

// Each group's federal registration is the digits of its establishment's.
TEST_P(Contabilizacao, InscricaoFederalDoEstabelecimento) {
  Funcionario(2, 1, 5, "Davi");
  struct TInscricao : TContabilizacaoDupla {
    std::int64_t inscr = 0;
    void VerifCalculoEvento() override { inscr = FInscrFederal; }
  } run;
  Rodar(run, tcPrevia, "2", 1, 5);
  EXPECT_EQ(run.inscr, 12345678000192LL);
}

// The run with only the sources built later replaced: calculated events,
// special postings and group finishing are the real ones.
class TContabilizacaoEventos : public TmoxOContabilizacao {
 public:
  void VerifImpostoCalc() override {}
  void VerifTercOutEmp(const std::string&, bool) override {}
  void ContabilizarCompensacao(const std::string&, const std::string&) override {}
  void GerarSaidaGrupo(const TGrupo&) override {}
  void MensagemFinalArquivo() override {}
};

// Accounting tables of group 1 posted by company 1 on debit 3000 + table and
// credit 2000 + table.
inline void Contabilizacao::TabelasDaEmpresa1(std::initializer_list<int> tabelas) {
  for (int t : tabelas) {
    Inserir("TABELACONTABIL",
            "CODIGOTABCTB, CODIGOGRUPOTABELACONTABIL, FORMACTB, TIPOLCTO, NIVELLCTODEBITO, NIVELLCTOCREDITO",
            VarArrayOf({t, 1, 1, 3, 2, 2}));
    Inserir("TABCTBEMP",
            "CODIGOEMPRESA, CODIGOTABCTB, CODIGOGRUPOTABELACONTABIL, CONTADEB, CONTACRED, CODIGOHIST",
            VarArrayOf({1, t, 1, int64_t{3000} + t, int64_t{2000} + t, 1}));
  }
}

// The preview of company 1, period 5, on 31/03/2024: "table=value" of its
// entries.
inline std::vector<std::string> Contabilizacao::PreviaEmpresa1Periodo5() {
  TContabilizacaoEventos run;
  TmoxOContabilizacao::TRequisicao r;
  r.Empresas = "1";
  r.CodigoEmpresa = 1;
  r.CodigoPerCalculo = 5;
  r.DataLcto = pl::EncodeDate(2024, 3, 31);
  r.TipoCtb = tcPrevia;
  auto ctb = run.Executar(r);
  std::vector<std::string> lctos;
  for (int i = 0; ctb && i < ctb->Count(); ++i)
    lctos.push_back(std::to_string(ctb->GetLctCtb(i).CodigoTabCtb) + "=" +
                    pl::FormatFloat("0.00", ctb->GetLctCtb(i).ValorLcto));
  return lctos;
}

// Entries of calculated events of five employees of company 1, period 5
// (monthly, contract type "01" unless said): the 13th-salary advance capped
// by the net pay and taken out of it, profit distribution by contract type,
// the 1003/1002 pair and its negative, and the vacation provision with a
// negative adjustment moved to its reversal.
TEST_P(Contabilizacao, EventosCalculadosLancamentosEspeciaisEProvisoes) {
  Inserir("TIPOCONTRATO", "CODIGOTIPOCONTR, TIPOCONTR", VarArrayOf({2, "04"}));
  const int tabelas[] = {1000, 1002, 1003, 1004, 1005, 1012, 1500, 1501, 1518, 1600};
  for (int t : tabelas) {
    Inserir("TABELACONTABIL",
            "CODIGOTABCTB, CODIGOGRUPOTABELACONTABIL, FORMACTB, TIPOLCTO, NIVELLCTODEBITO, NIVELLCTOCREDITO",
            VarArrayOf({t, 1, 1, 3, 2, 2}));
    Inserir("TABCTBEMP",
            "CODIGOEMPRESA, CODIGOTABCTB, CODIGOGRUPOTABELACONTABIL, CONTADEB, CONTACRED, CODIGOHIST",
            VarArrayOf({1, t, 1, int64_t{3000} + t, int64_t{2000} + t, 1}));
  }
  // Events: structure and accounting table (0: none).
  const struct {
    int codigo;
    const char* estrut;
    int tabela;
  } eventos[] = {{1, "01.01.16.09", 1000},
                 {2, "04.01.01", 0},
                 {3, "01.01.06.02", 0},
                 {4, "98.03.06", 0},
                 {5, "01.01.01.01", 1003}};
  for (const auto& e : eventos) {
    Inserir("EVENTO", "CODIGOEVENTO, CODIGOESTRUT", VarArrayOf({e.codigo, e.estrut}));
    if (e.tabela)
      Inserir("EVENTOTABELACONTABIL", "CODIGOGRUPOTABELACONTABIL, CODIGOEVENTO, CODIGOTABCTB",
              VarArrayOf({1, e.codigo, e.tabela}));
  }
  auto evento = [](int contr, int ev, double valor) {
    Inserir("CALCULOEVENTO", "CODIGOEMPRESA, CODIGOFUNCCONTR, CODIGOPERCALCULO, CODIGOEVENTO, VALOREVENTO",
            VarArrayOf({1, contr, 5, ev, valor}));
  };
  for (int c = 1; c <= 5; ++c) Funcionario(1, c, 5, "Func " + std::to_string(c));
  pl::ExecutarSQLDireto("UPDATE FUNCCONTRATO SET CODIGOTIPOCONTR = 2 WHERE CODIGOFUNCCONTR = 3");
  evento(1, 1, 1000);  // net 1,000.00 and an advance of 800.00
  evento(1, 2, 800);
  for (int c : {2, 3}) {  // profit 2,000.00 less 150.00, net 1,700.00
    evento(c, 1, 1700);
    evento(c, 3, 2000);
    evento(c, 4, 150);
  }
  evento(4, 5, 150);
  evento(5, 5, -150);
  Inserir("PROVISAOFERIASEMDIAS",
          "CODIGOEMPRESA, CODIGOESTAB, CODIGOFUNCCONTR, DATAINICIAL, COMPET, PROVISAOMESREMUNERACAO, "
          "AJUSTEREMUNERACAO",
          VarArrayOf({1, 1, 1, D(2023, 6, 1), D(2024, 3, 1), 300.0, -80.0}));

  TContabilizacaoEventos run;
  TmoxOContabilizacao::TRequisicao r;
  r.Empresas = "1";
  r.CodigoEmpresa = 1;
  r.CodigoPerCalculo = 5;
  r.DataLcto = pl::EncodeDate(2024, 3, 31);
  r.TipoCtb = tcPrevia;
  auto ctb = run.Executar(r);
  ASSERT_NE(ctb, nullptr);
  std::vector<std::string> obtido;
  for (int i = 0; i < ctb->Count(); ++i) {
    const auto& e = ctb->GetLctCtb(i);
    obtido.push_back(std::to_string(e.CodigoFuncContr) + ":" + std::to_string(e.CodigoTabCtb) + "=" +
                     pl::FormatFloat("0.00", e.ValorLcto) + " " + std::to_string(e.ContaDebito) + "/" +
                     std::to_string(e.ContaCredito));
  }
  EXPECT_EQ(obtido, (std::vector<std::string>{
                        "1:1012=800,00 4012/3012", "1:1000=200,00 4000/3000", "1:1500=300,00 4500/3500",
                        "1:1518=80,00 4518/3518", "2:1005=1700,00 4005/3005", "3:1004=1700,00 4004/3004",
                        "4:1003=150,00 4003/3003", "4:1002=150,00 4002/3002", "5:1000=150,00 4000/3000"}));
  EXPECT_EQ(ctb->GetLctCtb(2).TipoEventoDesc, "Prov.Fer");
  EXPECT_EQ(ctb->GetLctCtb(1).ComplHist, "03/2024");
}

// The run reads only the calculated events of the structures the special
// postings look at: each of them still reaches its posting (the advance
// less 97.02.04, profit less 98.03.06, sharing less 98.03.08 and 97.02.06,
// the collective-agreement difference out of the net pay), and the
// neighbouring structures 01.03.02, 01.03.16 and 04.02.01 count for none.
TEST_P(Contabilizacao, EventosCalculadosEstruturasDosLancamentosEspeciais) {
  TabelasDaEmpresa1({1000, 1005, 1012});
  const struct {
    int codigo;
    const char* estrut;
    double valor;
  } eventos[] = {{1, "01.01.16.09", 5000}, {2, "04.01.02", 600},  {3, "97.02.04", 100},
                 {4, "01.01.06.02", 1000}, {5, "98.03.06", 100},  {6, "01.01.12.03", 700},
                 {7, "98.03.08", 50},      {8, "97.02.06", 50},   {9, "01.03.05", 200},
                 {10, "01.03.02", 300},    {11, "01.03.16", 300}, {12, "04.02.01", 400}};
  Funcionario(1, 1, 5, "Ana");
  for (const auto& e : eventos) {
    Inserir("EVENTO", "CODIGOEVENTO, CODIGOESTRUT", VarArrayOf({e.codigo, e.estrut}));
    Inserir("CALCULOEVENTO", "CODIGOEMPRESA, CODIGOFUNCCONTR, CODIGOPERCALCULO, CODIGOEVENTO, VALOREVENTO",
            VarArrayOf({1, 1, 5, e.codigo, e.valor}));
  }
  Inserir("EVENTOTABELACONTABIL", "CODIGOGRUPOTABELACONTABIL, CODIGOEVENTO, CODIGOTABCTB",
          VarArrayOf({1, 1, 1000}));

  // Net 5,000.00 less the difference 200.00, the advance 500.00, the profit
  // 900.00 and the sharing 600.00 (posted on the profit's table).
  EXPECT_EQ(PreviaEmpresa1Periodo5(),
            (std::vector<std::string>{"1012=500,00", "1005=1500,00", "1000=2800,00"}));
}

// More such events than a list of codes takes: the run reads the period's
// events whole and posts the same (an advance of 300.00 from two of 1,600
// advance events with codes apart, net 1,000.00 less it).
TEST_P(Contabilizacao, EventosCalculadosMuitasEstruturasDosLancamentosEspeciais) {
  TabelasDaEmpresa1({1000, 1012});
  std::vector<std::vector<Variant>> eventos;
  for (int i = 0; i < 1600; ++i) eventos.push_back({10 + 2 * i, "04.01." + std::to_string(i)});
  eventos.push_back({1, "01.01.16.09"});
  pl::ExecutarSQLLote("INSERT INTO EVENTO (CODIGOEVENTO, CODIGOESTRUT) VALUES (:A, :B)", eventos);
  Inserir("EVENTOTABELACONTABIL", "CODIGOGRUPOTABELACONTABIL, CODIGOEVENTO, CODIGOTABCTB",
          VarArrayOf({1, 1, 1000}));
  Funcionario(1, 1, 5, "Ana");
  for (const auto& [evento, valor] : {std::pair{1, 1000.0}, {10, 200.0}, {2408, 100.0}})
    Inserir("CALCULOEVENTO", "CODIGOEMPRESA, CODIGOFUNCCONTR, CODIGOPERCALCULO, CODIGOEVENTO, VALOREVENTO",
            VarArrayOf({1, 1, 5, evento, valor}));
  EXPECT_EQ(PreviaEmpresa1Periodo5(), (std::vector<std::string>{"1012=300,00", "1000=700,00"}));
}

// Apportioned values, one target at a time: with the location rule 2 a
// value of an other company goes to that company's accounting location and
// (kind 8) establishment; a value without other company keeps the
// employee's location and accounting establishment.
TEST_P(Contabilizacao, RateioUsaLocalEEstabelecimentoDoDestino) {
  pl::ExecutarSQLDireto("UPDATE CFGEMPRESAMOX SET UTILRATEIO = 1 WHERE CODIGOEMPRESA = 1");
  Inserir("TABELACONTABIL",
          "CODIGOTABCTB, CODIGOGRUPOTABELACONTABIL, FORMACTB, TIPOLCTO, NIVELLCTODEBITO, NIVELLCTOCREDITO",
          VarArrayOf({42, 1, 1, 3, 1, 1}));
  for (int local : {5, 9})
    Inserir("TABCTBLOCALCTB",
            "CODIGOEMPRESA, CODIGOLOCALCTB, CODIGOTABCTB, CODIGOGRUPOTABELACONTABIL, CONTADEB, CONTACRED, "
            "CODIGOHIST",
            VarArrayOf({1, local, 42, 1, int64_t{3100} + local, int64_t{2100} + local, 1}));
  Inserir("EVENTO", "CODIGOEVENTO, CODIGOESTRUT", VarArrayOf({1, "01.01.01.01"}));
  Inserir("EVENTOTABELACONTABIL", "CODIGOGRUPOTABELACONTABIL, CODIGOEVENTO, CODIGOTABCTB",
          VarArrayOf({1, 1, 42}));
  Inserir("OUTRAEMPEMP", "CODIGOEMPRESA, CODIGOOUTEMP, TIPOOUTEMP, CODIGOESTABCTB, CODIGOLOCALCTB",
          VarArrayOf({1, 8, 8, 4, 9}));
  Funcionario(1, 1, 5, "Ana");
  Inserir("FUNCLOCALCTB", "CODIGOEMPRESA, CODIGOFUNCCONTR, DATAOPCAO, CODIGOLOCALCTB, LOCALCTBRATEIO",
          VarArrayOf({1, 1, D(2020, 1, 1), 5, 2}));
  Inserir("LOCALCONTABIL", "CODIGOEMPRESA, CODIGOLOCALCTB, DESCRLOCALCTB",
          VarArrayOf({1, 5, "Administração"}));
  const char* cols =
      "CODIGOEMPRESA, CODIGOFUNCCONTR, CODIGOPERCALCULO, CODIGOEVENTO, SEQ, CODIGOOUTEMP, CODIGOCENTROCUSTO, "
      "VALOREVENTO";
  Inserir("CALCULORATEIO", cols, VarArrayOf({1, 1, 5, 1, 1, 8, int64_t{30}, 100.0}));
  Inserir("CALCULORATEIO", cols, VarArrayOf({1, 1, 5, 1, 2, Variant::Null(), int64_t{31}, 50.0}));

  TContabilizacaoEventos run;
  TmoxOContabilizacao::TRequisicao r;
  r.Empresas = "1";
  r.CodigoEmpresa = 1;
  r.CodigoPerCalculo = 5;
  r.DataLcto = pl::EncodeDate(2024, 3, 31);
  auto ctb = run.Executar(r);
  ASSERT_NE(ctb, nullptr);
  ASSERT_EQ(ctb->Count(), 2);
  const auto& outra = ctb->GetLctCtb(0);
  EXPECT_DOUBLE_EQ(outra.ValorLcto, 100);
  EXPECT_EQ(outra.CodigoLocalCtb, 9);
  EXPECT_EQ(outra.CodigoEstab, 4);
  EXPECT_EQ(outra.ContaDebito, 3109);
  EXPECT_EQ(outra.CodigoOutEmp, 8);
  EXPECT_EQ(outra.Chave, "C0042O0008F000001CC000030L0009FL0004");
  const auto& propria = ctb->GetLctCtb(1);
  EXPECT_DOUBLE_EQ(propria.ValorLcto, 50);
  EXPECT_EQ(propria.CodigoLocalCtb, 5);
  EXPECT_EQ(propria.CodigoEstab, 1);
  EXPECT_EQ(propria.DescrLocalCtb, "Administração");
  EXPECT_EQ(propria.CodigoCentroCusto, 31);
}

// Health-plan amounts spread over the operators' tables up to the
// calculated total (300.00 over rows of 120.00 and 200.00: 120.00 and
// 180.00) and taken out of the plan's event table; a 13th-salary advance
// paid with a vacation receipt is capped by the vacation net (500.00 of
// 800.00), taken out of the vacation-net table and not of the net pay.
TEST_P(Contabilizacao, PlanoDeSaudeEAdiantamentoComRecibo) {
  for (int t : {1000, 1012, 1098, 1099, 1201, 1202}) {
    Inserir("TABELACONTABIL",
            "CODIGOTABCTB, CODIGOGRUPOTABELACONTABIL, FORMACTB, TIPOLCTO, NIVELLCTODEBITO, NIVELLCTOCREDITO",
            VarArrayOf({t, 1, 1, 3, 2, 2}));
    Inserir("TABCTBEMP",
            "CODIGOEMPRESA, CODIGOTABCTB, CODIGOGRUPOTABELACONTABIL, CONTADEB, CONTACRED, CODIGOHIST",
            VarArrayOf({1, t, 1, int64_t{3000} + t, int64_t{2000} + t, 1}));
  }
  const struct {
    int codigo;
    const char* estrut;
    int tabela;
  } eventos[] = {{1, "01.01.16.09", 1000}, {2, "04.01.01", 0}, {6, "97.09.02", 1099}, {7, "97.07.01", 1098}};
  for (const auto& e : eventos) {
    Inserir("EVENTO", "CODIGOEVENTO, CODIGOESTRUT", VarArrayOf({e.codigo, e.estrut}));
    if (e.tabela)
      Inserir("EVENTOTABELACONTABIL", "CODIGOGRUPOTABELACONTABIL, CODIGOEVENTO, CODIGOTABCTB",
              VarArrayOf({1, e.codigo, e.tabela}));
  }
  auto evento = [](int contr, int ev, double valor) {
    Inserir("CALCULOEVENTO", "CODIGOEMPRESA, CODIGOFUNCCONTR, CODIGOPERCALCULO, CODIGOEVENTO, VALOREVENTO",
            VarArrayOf({1, contr, 5, ev, valor}));
  };
  Funcionario(1, 6, 5, "Fabio");
  Funcionario(1, 7, 5, "Gina");
  evento(6, 6, 300);
  for (int oe : {20, 21}) {
    Inserir("OUTRAEMPRESA", "CODIGOOUTEMP, NOMEOUTEMP", VarArrayOf({oe, "Operadora " + std::to_string(oe)}));
    Inserir("OUTRAEMPEMP", "CODIGOEMPRESA, CODIGOOUTEMP, CODIGOTABCTB", VarArrayOf({1, oe, 1181 + oe}));
  }
  Inserir("CALCULOFUNCPLANOSAUDE",
          "CODIGOEMPRESA, CODIGOFUNCCONTR, SEQ, CODIGOPERCALCULO, CODIGOOUTEMP, TIPODESPESA, VALOR",
          VarArrayOf({1, 6, 1, 5, 20, 2, 120.0}));
  Inserir("CALCULOFUNCPLANOSAUDE",
          "CODIGOEMPRESA, CODIGOFUNCCONTR, SEQ, CODIGOPERCALCULO, CODIGOOUTEMP, TIPODESPESA, VALOR",
          VarArrayOf({1, 6, 2, 5, 21, 2, 200.0}));
  evento(7, 1, 1000);
  evento(7, 2, 800);
  evento(7, 7, 500);
  Inserir("RECIBOFERIAS",
          "CODIGOEMPRESA, CODIGOFUNCCONTR, DATAINICIAL, DATAINICIALFERIAS, SEQRECIBOFERIAS, DATAFINALFERIAS, "
          "PAGAADTO13",
          VarArrayOf({1, 7, D(2023, 1, 1), D(2024, 3, 10), 1, D(2024, 3, 29), "1"}));

  TContabilizacaoEventos run;
  TmoxOContabilizacao::TRequisicao r;
  r.Empresas = "1";
  r.CodigoEmpresa = 1;
  r.CodigoPerCalculo = 5;
  r.DataLcto = pl::EncodeDate(2024, 3, 31);
  auto ctb = run.Executar(r);
  ASSERT_NE(ctb, nullptr);
  std::vector<std::string> obtido;
  for (int i = 0; i < ctb->Count(); ++i) {
    const auto& e = ctb->GetLctCtb(i);
    obtido.push_back(std::to_string(e.CodigoFuncContr) + ":" + std::to_string(e.CodigoTabCtb) + "=" +
                     pl::FormatFloat("0.00", e.ValorLcto));
  }
  EXPECT_EQ(obtido,
            (std::vector<std::string>{"6:1201=120,00", "6:1202=180,00", "7:1012=500,00", "7:1000=1000,00"}));
}

// --- taxes, third parties, other companies, compensations -------------------------------

// The accounting table `t` of group 1 with company 1's accounts 3000+t /
// 2000+t; FORMACTB 2 keeps each third party or employee apart.
inline void TabelaCtb(int t, int forma = 1, int empresa = 1) {
  pl::ExecutarSQLDireto(
      "INSERT INTO TABELACONTABIL (CODIGOTABCTB, CODIGOGRUPOTABELACONTABIL, FORMACTB, TIPOLCTO, NIVELLCTODEBITO,"
      " NIVELLCTOCREDITO) VALUES (:T, 1, :F, 3, 2, 2)",
      VarArrayOf({t, forma}));
  pl::ExecutarSQLDireto(
      "INSERT INTO TABCTBEMP (CODIGOEMPRESA, CODIGOTABCTB, CODIGOGRUPOTABELACONTABIL, CONTADEB, CONTACRED,"
      " CODIGOHIST) VALUES (:E, :T, 1, :D, :C, 1)",
      VarArrayOf({empresa, t, int64_t{3000} + t, int64_t{2000} + t}));
}

// "table=value" of every entry, in container order.
inline std::vector<std::string> Lancamentos(const TContabiliza* ctb, bool comTerceiro = false) {
  std::vector<std::string> r;
  if (!ctb) return r;
  for (int i = 0; i < ctb->Count(); ++i) {
    const auto& e = ctb->GetLctCtb(i);
    r.push_back((comTerceiro ? std::to_string(e.CodigoTerceiro) + ":" : std::string()) +
                std::to_string(e.CodigoTabCtb) + "=" + pl::FormatFloat("0.00", e.ValorLcto));
  }
  return r;
}

// A preview of company 1, period 5 with every step real.
inline std::unique_ptr<TContabiliza> Previa(TmoxOContabilizacao& run, const std::string& empresas = "1") {
  TmoxOContabilizacao::TRequisicao r;
  r.Empresas = empresas;
  r.CodigoEmpresa = 1;
  r.CodigoPerCalculo = 5;
  r.DataLcto = pl::EncodeDate(2024, 3, 31);
  r.TipoCtb = tcPrevia;
  r.VerificarTercOutEmp = true;
  return run.Executar(r);
}

// Tax results: without INSSSEPAR the employer INSS and the third-party
// contributions (2006, 2010 and 2018) make one entry on 2004, each amount
// once; with it each has its own table. A negative FAP adjustment (2020)
// goes to 2021 and a negative deduction (2022) to 2023, made positive.
// When the employer calculation recorded charges for the contract, each
// entity is the sum of its revenue code's charges (1170: 40 + 30 = 70,
// 1191: 25, no SESCOOP charge: nothing on 2018); a charge of another cost
// centre or another contract stays out.
TEST_P(Contabilizacao, ImpostosDoFuncionarioNasTabelasDeImposto) {
  for (int t : {2000, 2004, 2006, 2010, 2018, 2021, 2023}) TabelaCtb(t);
  Funcionario(1, 1, 5, "Ana");
  Imposto(1, 1, 5, 1, Variant::Null(), Variant::Null());
  pl::ExecutarSQLDireto(
      "UPDATE IMPOSTOCALCULO SET VALORINSS = 200, INSSPARTEEMP = 1000, TERCSALEDUC = 100, TERCSENAC = 50,"
      " TERCSESCOOP = 30, ACRESFAP = -80, DEDUCAO = -150");
  struct TCaso {
    int separar;
    bool encargos;
    std::vector<std::string> esperado;
  };
  const auto encargo = [](int contrato, int codigo, int regra, const Variant& centro, double valor) {
    Inserir("CALCULOENCARGOS",
            "CODIGOIMPOSTO, VARIACAOIMPOSTO, COMPETPERAPUR, CODIGOEMPRESA, CODIGOPERCALCULO, CODIGOFUNCCONTR,"
            " INDAPURACAO, SEQ, REGRA, CODIGOCENTROCUSTO, VALOR",
            VarArrayOf({codigo, 1, D(2024, 3, 1), 1, 5, contrato, 1, 1, regra, centro, valor}));
  };
  for (const TCaso& caso :
       {TCaso{0, false, {"2000=200,00", "2004=1180,00", "2021=80,00", "2023=150,00"}},
        TCaso{1, false,
              {"2000=200,00", "2004=1000,00", "2006=100,00", "2010=50,00", "2018=30,00", "2021=80,00",
               "2023=150,00"}},
        TCaso{1, true, {"2000=200,00", "2004=1000,00", "2006=70,00", "2010=25,00", "2021=80,00", "2023=150,00"}}}) {
    SCOPED_TRACE(std::to_string(caso.separar) + (caso.encargos ? " com encargos" : ""));
    if (caso.encargos) {
      encargo(1, 1170, 1, Variant::Null(), 40);
      encargo(1, 1170, 2, Variant::Null(), 30);
      encargo(1, 1191, 1, Variant::Null(), 25);
      encargo(1, 1170, 3, int64_t{7}, 999);
      encargo(2, 1170, 1, Variant::Null(), 888);
    }
    pl::ExecutarSQLDireto("UPDATE CFGEMPRESAMOX SET INSSSEPAR = :S WHERE CODIGOEMPRESA = 1", caso.separar);
    TmoxOContabilizacao run;
    auto ctb = Previa(run);
    EXPECT_EQ(Lancamentos(ctb.get()), caso.esperado);
    if (ctb) { EXPECT_EQ(ctb->GetLctCtb(1).TipoEventoDesc, "Imposto"); }
  }
}

// The period's calculated events, tax rows and provisions are read once for
// all employees: each employee posts only its own rows, an employee without
// rows of a source posts nothing from it, the same contract of another
// company stays there, and the employee selection holds.
TEST_P(Contabilizacao, CadaFuncionarioLancaSoOsSeusCalculosDoPeriodo) {
  for (int t : {1000, 1500, 1600, 2000}) {
    TabelaCtb(t);
    Inserir("TABCTBEMP", "CODIGOEMPRESA, CODIGOTABCTB, CODIGOGRUPOTABELACONTABIL, CONTADEB, CONTACRED, CODIGOHIST",
            VarArrayOf({2, t, 1, int64_t{3000} + t, int64_t{2000} + t, 1}));
  }
  Inserir("EVENTO", "CODIGOEVENTO, CODIGOESTRUT", VarArrayOf({1, "01.01.16.09"}));
  Inserir("EVENTOTABELACONTABIL", "CODIGOGRUPOTABELACONTABIL, CODIGOEVENTO, CODIGOTABCTB", VarArrayOf({1, 1, 1000}));
  auto evento = [](int emp, int contr, double valor) {
    Inserir("CALCULOEVENTO", "CODIGOEMPRESA, CODIGOFUNCCONTR, CODIGOPERCALCULO, CODIGOEVENTO, VALOREVENTO",
            VarArrayOf({emp, contr, 5, 1, valor}));
  };
  for (int c = 1; c <= 3; ++c) Funcionario(1, c, 5, "Func " + std::to_string(c));
  Funcionario(2, 2, 5, "Outra");
  Imposto(1, 1, 5, 1, Variant::Null(), Variant::Null());
  Imposto(1, 3, 5, 1, Variant::Null(), Variant::Null());
  pl::ExecutarSQLDireto("UPDATE IMPOSTOCALCULO SET VALORINSS = 100 * CODIGOFUNCCONTR");
  evento(1, 2, 500);
  evento(1, 3, 700);
  evento(2, 2, 900);
  Inserir("PROVISAOFERIASEMDIAS",
          "CODIGOEMPRESA, CODIGOESTAB, CODIGOFUNCCONTR, DATAINICIAL, COMPET, PROVISAOMESREMUNERACAO",
          VarArrayOf({1, 1, 3, D(2023, 6, 1), D(2024, 3, 1), 300.0}));
  Inserir("PROVISAO13", "CODIGOEMPRESA, CODIGOFUNCCONTR, COMPET, MES", VarArrayOf({1, 2, D(2024, 3, 1), 120.0}));
  Inserir("PROVISAO13", "CODIGOEMPRESA, CODIGOFUNCCONTR, COMPET, MES", VarArrayOf({2, 2, D(2024, 3, 1), 40.0}));

  auto rodar = [](const std::string& funcs) {
    TmoxOContabilizacao run;
    TmoxOContabilizacao::TRequisicao r;
    r.Empresas = "1..2";
    r.Funcs = funcs;
    r.CodigoEmpresa = 1;
    r.CodigoPerCalculo = 5;
    r.DataLcto = pl::EncodeDate(2024, 3, 31);
    r.TipoCtb = tcPrevia;
    std::vector<std::string> obtido;
    auto ctb = run.Executar(r);
    for (int i = 0; ctb && i < ctb->Count(); ++i) {
      const auto& e = ctb->GetLctCtb(i);
      obtido.push_back(std::to_string(e.CodigoEmpresa) + "/" + std::to_string(e.CodigoFuncContr) + ":" +
                       std::to_string(e.CodigoTabCtb) + "=" + pl::FormatFloat("0.00", e.ValorLcto));
    }
    return obtido;
  };
  EXPECT_EQ(rodar(""), (std::vector<std::string>{"1/1:2000=100,00", "1/2:1000=500,00", "1/2:1600=120,00",
                                                 "1/3:1000=700,00", "1/3:1500=300,00", "1/3:2000=300,00",
                                                 "2/2:1000=900,00", "2/2:1600=40,00"}));
  EXPECT_EQ(rodar("2"), (std::vector<std::string>{"1/2:1000=500,00", "1/2:1600=120,00", "2/2:1000=900,00",
                                                  "2/2:1600=40,00"}));
}

class ContabilizacaoTerceiros : public Contabilizacao {
 protected:
  void SetUp() override {
    Contabilizacao::SetUp();
    if (IsSkipped()) return;
    // GPS table 1 of company 1: employer part 20,008 per cent, financial 0.
    Inserir("GPS", "CODIGOEMPRESA, CODIGOTABGPS, DATAINICIAL, PERCPARTEEMP, PERCENTFINANC, PERCISENCAOFILANT",
            VarArrayOf({1, 1, D(2024, 1, 1), 20.008, 0.0, 0.0}));
    Inserir("ORGANOGRAMA", "CODIGOEMPRESA, CODIGOESTAB, CLASSIFORGAN, CENTRAL, CODIGOTABGPS",
            VarArrayOf({1, 1, "01", 1, 1}));
    for (int t : {2100, 2101, 2106, 2200, 2201, 2203}) TabelaCtb(t);
    TabelaCtb(2205, 2);
  }
  // A payment of 03/2024 with services 9000 of `servicos` and other
  // service lines (code, value).
  static void Pagamento(int terc, int seq, const Variant& local, double servicos,
                        std::vector<std::pair<int, double>> outros = {}, const Variant& outEmp = Variant::Null(),
                        int origem = 1) {
    if (Contar("TERCEIRO", "CODIGOTERC = " + std::to_string(terc)) == 0)
      Inserir("TERCEIRO", "CODIGOTERC, NOMETERC", VarArrayOf({terc, "Terceiro " + std::to_string(terc)}));
    Inserir("TERCEIROPGTO",
            "CODIGOEMPRESA, CODIGOTERC, COMPET, SEQ, CODIGOESTAB, GPSORIGEM, CODIGOLOCALCTB, CLASSIFORGAN, "
            "CODIGOOUTEMP",
            VarArrayOf({1, terc, D(2024, 3, 1), seq, 1, origem, local, "01", outEmp}));
    outros.insert(outros.begin(), {9000, servicos});
    for (auto [codigo, valor] : outros)
      Inserir("TERCEIROPGTOSERVICO", "CODIGOEMPRESA, CODIGOTERC, COMPET, SEQ, CODIGOSERVICO, VALOR",
              VarArrayOf({1, terc, D(2024, 3, 1), seq, codigo, valor}));
  }
};

// Three third parties whose employer contributions are 10.004 each: 10.00,
// 10.00 and 10.01, adding up to the rounded total; services on 2200, ISS
// and IRRF on their tables.
TEST_P(ContabilizacaoTerceiros, ParteEmpresaDosTerceirosFechaNoCentavo) {
  Pagamento(1, 1, 4, 50, {{9063, 2.0}, {9051, 1.5}});
  Pagamento(2, 1, 4, 50);
  Pagamento(3, 1, 4, 50);
  TmoxOContabilizacao run;
  auto ctb = Previa(run);
  EXPECT_EQ(Lancamentos(ctb.get(), true),
            (std::vector<std::string>{"1:2200=150,00", "1:2205=10,00", "1:2201=2,00", "1:2203=1,50",
                                      "2:2205=10,00", "3:2205=10,01"}));
  ASSERT_NE(ctb, nullptr);
  EXPECT_EQ(ctb->GetLctCtb(0).TipoEventoDesc, "Provento");
  EXPECT_EQ(ctb->GetLctCtb(2).TipoEventoDesc, "Desconto");
}

// Two payments of one third party with GPS bases 1,000.00 and 500.00 at
// 20 % + 3 %: 345.00 in all, each payment's base counted once. Origin 0 or
// a company of size 2 posts no employer part.
TEST_P(ContabilizacaoTerceiros, ParteEmpresaPorPagamentoEOrigensSemParte) {
  pl::ExecutarSQLDireto("UPDATE GPS SET PERCPARTEEMP = 20, PERCENTFINANC = 3");
  Pagamento(1, 1, 4, 1000);
  Pagamento(1, 2, 4, 500);
  Pagamento(2, 1, 4, 100, {}, Variant::Null(), 0);
  {
    TmoxOContabilizacao run;
    auto ctb = Previa(run);
    EXPECT_EQ(Lancamentos(ctb.get(), true), (std::vector<std::string>{"1:2200=1600,00", "1:2205=345,00"}));
  }
  Inserir("CFGEMPRESAMOXOPCAO", "CODIGOEMPRESA, DATAOPCAO, PORTEEMP", VarArrayOf({1, D(2020, 1, 1), 2}));
  TmoxOContabilizacao run;
  auto ctb = Previa(run);
  EXPECT_EQ(Lancamentos(ctb.get(), true), (std::vector<std::string>{"1:2200=1600,00"}));
}

// Payments to other companies: one posting per amount column; with INSS to
// compensate (2106) and origin 1 the INSS is posted a second time on 2106.
// A third party paid afterwards carries its own other company (none), not
// the one the other-company pass left.
TEST_P(ContabilizacaoTerceiros, OutrasEmpresasEDepoisTerceiroSemOutraEmpresa) {
  Inserir("OUTRAEMPRESA", "CODIGOOUTEMP, NOMEOUTEMP", VarArrayOf({9, "Coligada"}));
  Inserir("OUTRAEMPPGTO",
          "CODIGOEMPRESA, CODIGOOUTEMP, COMPET, SEQ, CODIGOESTAB, CODIGOLOCALCTB, CODIGOOUTEMPSERV, GPSORIGEM, "
          "VALORSERVICO, VALORINSS, VALORCOMPENSAR",
          VarArrayOf({1, 9, D(2024, 3, 1), 1, 1, 4, 9, 1, 1000.0, 110.0, 5.0}));
  Pagamento(1, 1, 4, 50);
  TmoxOContabilizacao run;
  auto ctb = Previa(run);
  EXPECT_EQ(Lancamentos(ctb.get()),
            (std::vector<std::string>{"2100=1000,00", "2101=110,00", "2106=110,00", "2200=50,00", "2205=10,00"}));
  ASSERT_NE(ctb, nullptr);
  EXPECT_EQ(ctb->GetLctCtb(0).CodigoOutEmp, 9);
  EXPECT_EQ(ctb->GetLctCtb(0).DescrLocalCtb, "Coligada");
  EXPECT_EQ(ctb->GetLctCtb(2).TipoEventoDesc, "Outro");
  EXPECT_EQ(ctb->GetLctCtb(3).CodigoOutEmp, 0);
  EXPECT_EQ(ctb->GetLctCtb(3).OrigemLctContabil, 2);
}

// A payment without accounting location stops the run with its message,
// also reported to the automated calculation.
TEST_P(ContabilizacaoTerceiros, PagamentoSemLocalContabilParaOProcesso) {
  Pagamento(1, 1, Variant::Null(), 50);
  pl::TnListaMensagem msgs;
  TmoxOContabilizacao::TRequisicao r;
  r.Empresas = "1";
  r.CodigoEmpresa = 1;
  r.CodigoPerCalculo = 5;
  r.DataLcto = pl::EncodeDate(2024, 3, 31);
  r.VerificarTercOutEmp = true;
  r.ListaMensagem = &msgs;
  TmoxOContabilizacao run;
  const std::string texto =
      "O processo foi abortado. Empresa: 1 Empresa 1 Há Pagamentos de Terceiros com o campo Local Contábil "
      "nulo. Verifique todos os lançamentos do período.";
  EXPECT_EQ(teste_regras::MensagemDe([&] { run.Executar(r); }), texto);
  EXPECT_NE(msgs.ParaTexto().find(texto), std::string::npos);
}

// A revenue-based calculator that fails: the employer part keeps the GPS
// amount and the failure is told, once per payment.
TEST_P(ContabilizacaoTerceiros, FalhaDaCalculadoraPorReceitaUsaOPercentualDaGPS) {
  struct TCalculadoraQueFalha : TnMoxOCalculoINSSReceita {
    void Configurar(const TnConfigINSSReceita&) override {}
    double PegarFatorAcumulado() override { return 0; }
    double CalcPorOpcaoEmpresa(double) override { throw pl::Exception("Receita não informada"); }
    double CalculoParteINSSEmpresa(double, double, pl::TDateTime) override {
      throw pl::Exception("Receita não informada");
    }
    double CalcPorOpcaoEmpresaPropPorMes(int, double, double, pl::TDateTime, pl::TDateTime, const std::vector<int>&,
                                         bool, bool, bool, int) override {
      return 0;
    }
    bool GetReceitaBaseINSS(pl::TDateTime) override { return false; }
  };
  pl::ExecutarSQLDireto("UPDATE GPS SET PERCPARTEEMP = 20");
  Inserir("CFGEMPRESAMOXOPCAO", "CODIGOEMPRESA, DATAOPCAO, PORTEEMP", VarArrayOf({1, D(2020, 1, 1), 10}));
  for (int competAno : {2024, 2025}) {
    SCOPED_TRACE(competAno);
    pl::ExecutarSQLDireto("DELETE FROM TERCEIROPGTOSERVICO");
    pl::ExecutarSQLDireto("DELETE FROM TERCEIROPGTO");
    pl::ExecutarSQLDireto("UPDATE PERIODOCALCULO SET COMPET = :C WHERE CODIGOEMPRESA = 1 AND CODIGOPERCALCULO = 5",
                          D(competAno, 3, 1));
    Inserir("TERCEIRO", "CODIGOTERC, NOMETERC", VarArrayOf({competAno, "T"}));
    Inserir("TERCEIROPGTO",
            "CODIGOEMPRESA, CODIGOTERC, COMPET, SEQ, CODIGOESTAB, GPSORIGEM, CODIGOLOCALCTB, CLASSIFORGAN",
            VarArrayOf({1, competAno, D(competAno, 3, 1), 1, 1, 1, 4, "01"}));
    Inserir("TERCEIROPGTOSERVICO", "CODIGOEMPRESA, CODIGOTERC, COMPET, SEQ, CODIGOSERVICO, VALOR",
            VarArrayOf({1, competAno, D(competAno, 3, 1), 1, 9000, 100.0}));
    pl::TnListaMensagem msgs;
    TmoxOContabilizacao run;
    run.FabricaCalculoINSSReceita = [] { return std::make_unique<TCalculadoraQueFalha>(); };
    TmoxOContabilizacao::TRequisicao r;
    r.Empresas = "1";
    r.CodigoEmpresa = 1;
    r.CodigoPerCalculo = 5;
    r.DataLcto = pl::EncodeDate(competAno, 3, 31);
    r.VerificarTercOutEmp = true;
    r.ListaMensagem = &msgs;
    auto ctb = run.Executar(r);
    EXPECT_EQ(Lancamentos(ctb.get()), (std::vector<std::string>{"2200=100,00", "2205=20,00"}));
    EXPECT_NE(msgs.ParaTexto().find("[Erro] Receita não informada. Empresa: 1. INSS Parte Empresa calculado sobre o "
                                    "Percentual configurado na GPS sem a Dedução"),
              std::string::npos);
  }
}

// Compensations: 1,000.00 with a correction of 35.00 gives origin,
// destination and correction; without correction two entries; a GPS debit
// of kind 5 or without labour compensation gives no month entry. Another
// company's compensation stays in its own group. A company without tables
// of its own uses its accounting company's.
TEST_P(Contabilizacao, CompensacoesOrigemDestinoCorrecaoEMes) {
  for (int t : {2301, 2302, 2303, 2304}) TabelaCtb(t);
  auto tabComp = [](int empresa, int t, int tipo) {
    Inserir("TABCTBCOMPENSACAO",
            "CODIGOEMPRESA, CODIGOTABCTB, CODIGOGRUPOTABELACONTABIL, TIPOLCTO, CONTADEB, CONTACRED, CODIGOHIST",
            VarArrayOf({empresa, t, 1, tipo, int64_t{5000} + t, int64_t{6000} + t, 1}));
  };
  tabComp(1, 2301, 2);
  tabComp(1, 2302, 1);
  tabComp(1, 2303, 3);
  tabComp(1, 2304, 4);
  auto compensacao = [](int empresa, int codigo, double valor, double correcao) {
    Inserir("INSSCOMP", "CODIGOEMPRESA, CODIGOESTAB, COMPET, SEQ, CODIGOINSSCOMP, CODIGOTABCTBCOMP",
            VarArrayOf({empresa, 1, D(2024, 3, 1), codigo, codigo, 2301}));
    Inserir("INSSCOMPCRUZADA", "CODIGOEMPRESA, CODIGOINSSCOMP, COMPETCOMP, CODIGOTABCTB, VALORCORRECAO",
            VarArrayOf({empresa, codigo, D(2024, 3, 1), 2303, correcao}));
    Inserir("INSSCOMPDET",
            "CODIGOEMPRESA, CODIGOINSSCOMP, COMPETCOMP, ORDEM, CODIGOESTAB, CODIGOTABCTBCOMP, VALORCOMP",
            VarArrayOf({empresa, codigo, D(2024, 3, 1), 1, 1, 2302, valor}));
  };
  compensacao(1, 7, 1000, 35);
  compensacao(1, 8, 400, 0);
  compensacao(2, 9, 250, 0);  // company 2 posts through company 1's tables
  pl::ExecutarSQLDireto("UPDATE CFGEMPRESAMOX SET CODIGOEMPCTB = 1 WHERE CODIGOEMPRESA = 2");
  auto debito = [](int chave, int tipoGPS, const Variant& valor) {
    Inserir("DEBITOGPS",
            "CODIGOEMPRESA, CHAVEDEBITOGPS, CODIGOESTAB, DATALCTOCTR, TIPOGPS, FORMADEBITO, VALORCOMPENSACAOMOBRA",
            VarArrayOf({1, chave, 1, D(2024, 3, 1), tipoGPS, 0, valor}));
  };
  debito(1, 1, 20.0);
  debito(2, 5, 30.0);
  debito(3, 1, Variant::Null());
  Funcionario(2, 1, 5, "Davi");
  TmoxOContabilizacao run;
  auto ctb = Previa(run, "1..2");
  std::vector<std::string> obtido;
  if (ctb)
    for (int i = 0; i < ctb->Count(); ++i) {
      const auto& e = ctb->GetLctCtb(i);
      obtido.push_back(std::to_string(e.CodigoEmpresa) + ":" + std::to_string(e.CodigoTabCtb) + "=" +
                       pl::FormatFloat("0.00", e.ValorLcto) + " " + std::to_string(e.ContaDebito));
    }
  EXPECT_EQ(obtido, (std::vector<std::string>{"1:2301=1000,00 7301", "1:2302=1000,00 7302", "1:2303=35,00 7303",
                                              "1:2301=400,00 7301", "1:2302=400,00 7302", "1:2304=20,00 7304",
                                              "2:2301=250,00 7301", "2:2302=250,00 7302"}));
  ASSERT_NE(ctb, nullptr);
  EXPECT_EQ(ctb->GetLctCtb(0).Chave, "C2301FL0001O000000CO0000000000000007OC0001");

  // Listing switched off: loaded, nothing posted.
  TmoxOContabilizacao semLista;
  semLista.ListarCompensacao = false;
  EXPECT_EQ(Previa(semLista), nullptr);
}

// A compensation used in two competences has one cross row per competence:
// March's accounting posts March's correction once, not April's beside it.
TEST_P(Contabilizacao, CompensacaoEmDuasCompetenciasCorrecaoDaPropria) {
  for (int t : {2301, 2302, 2303}) TabelaCtb(t);
  for (int tipo : {2, 1, 3})
    Inserir("TABCTBCOMPENSACAO",
            "CODIGOEMPRESA, CODIGOTABCTB, CODIGOGRUPOTABELACONTABIL, TIPOLCTO, CONTADEB, CONTACRED, CODIGOHIST",
            VarArrayOf({1, 2300 + (tipo == 2 ? 1 : tipo == 1 ? 2 : 3), 1, tipo,
                        int64_t{5000} + 2300 + (tipo == 2 ? 1 : tipo == 1 ? 2 : 3),
                        int64_t{6000} + 2300 + (tipo == 2 ? 1 : tipo == 1 ? 2 : 3), 1}));
  Inserir("INSSCOMP", "CODIGOEMPRESA, CODIGOESTAB, COMPET, SEQ, CODIGOINSSCOMP, CODIGOTABCTBCOMP",
          VarArrayOf({1, 1, D(2024, 2, 1), 7, 7, 2301}));
  for (int mes : {3, 4}) {
    Inserir("INSSCOMPCRUZADA", "CODIGOEMPRESA, CODIGOINSSCOMP, COMPETCOMP, CODIGOTABCTB, VALORCORRECAO",
            VarArrayOf({1, 7, D(2024, mes, 1), 2303, mes == 3 ? 35.0 : 12.0}));
    Inserir("INSSCOMPDET",
            "CODIGOEMPRESA, CODIGOINSSCOMP, COMPETCOMP, ORDEM, CODIGOESTAB, CODIGOTABCTBCOMP, VALORCOMP",
            VarArrayOf({1, 7, D(2024, mes, 1), 1, 1, 2302, mes == 3 ? 600.0 : 400.0}));
  }
  Funcionario(1, 1, 5, "Ana");
  TmoxOContabilizacao run;
  auto ctb = Previa(run);
  std::vector<std::string> obtido;
  if (ctb)
    for (int i = 0; i < ctb->Count(); ++i) {
      const auto& e = ctb->GetLctCtb(i);
      obtido.push_back(std::to_string(e.CodigoTabCtb) + "=" + pl::FormatFloat("0.00", e.ValorLcto));
    }
  EXPECT_EQ(obtido, (std::vector<std::string>{"2301=600,00", "2302=600,00", "2303=35,00"}));
}

// --- posting into the accounting module and the files of a run ---------------------------

class ContabilizacaoSaida : public Contabilizacao {
 protected:
  void SetUp() override {
    Contabilizacao::SetUp();
    if (IsSkipped()) return;
    Inserir("HISTORICOCTB", "CODIGOHISTCTB, DESCRHISTCTB", VarArrayOf({1, "Folha"}));
    for (int e : {1, 2, 3})
      for (std::int64_t conta : {3100, 2100, 3200, 2200, 5000, 4000})
        Inserir("PLANOESPEC", "CODIGOEMPRESA, CONTACTB", VarArrayOf({e, conta}));
    pl::TnRespostasDialogo::Instancia().Limpar();
    // A parameterized test's name holds a "/": one folder, not two levels.
    std::string nome = ::testing::UnitTest::GetInstance()->current_test_info()->name();
    std::replace(nome.begin(), nome.end(), '/', '_');
    pasta_ = pl::PegarDirTemp() + "ctbsaida_" + std::to_string(::getpid()) + "_" + nome + "/";
    std::error_code ec;
    std::filesystem::remove_all(pasta_, ec);
  }
  void TearDown() override {
    pl::TnRespostasDialogo::Instancia().Limpar();
    std::error_code ec;
    if (!pasta_.empty()) std::filesystem::remove_all(pasta_, ec);
    Contabilizacao::TearDown();
  }

  static TContabilizaLctCtb Lcto(const std::string& chave, std::int64_t deb, std::int64_t cred, double valor,
                                 int hist = 1) {
    TContabilizaLctCtb e;
    e.Chave = chave;
    e.CodigoEmpresa = 1;
    e.CodigoEstab = 1;
    e.ContaDebito = deb;
    e.ContaCredito = cred;
    e.ValorLcto = valor;
    e.CodigoHist = hist;
    e.ComplHist = "03/2024";
    return e;
  }
  // Posts the container as the run does for company 1, period 7.
  static TnMoxDPContabiliza* Postar(TContabiliza& ctb) {
    auto* dm = pl::CriarDMTipo<TnMoxDPContabiliza>("TnMoxDPContabiliza");
    dm->SetDadosFolha(&ctb);
    dm->Item("pCodigoEmpresa").SetAsInteger(1);
    dm->Item("pCodigoPerCalculo").SetAsInteger(7);
    dm->Item("pDataLcto").SetAsDate(pl::EncodeDate(2024, 3, 31));
    dm->Executar();
    return dm;
  }
  static std::vector<std::string> Gravados() {
    std::vector<std::string> r;
    auto ds = pl::ExecutarSQL(
        "SELECT CHAVEORIGEM, SEQ, CODIGOORIGEM, CONTACTBDEB, CONTACTBCRED, VALORLCTOCTB, TRANSACAO FROM LCTOCTB"
        " ORDER BY SEQ");
    for (ds->First(); !ds->Eof(); ds->Next())
      r.push_back(ds->Fields(0)->AsString() + " " + ds->Fields(1)->AsString() + " " + ds->Fields(2)->AsString() +
                  " " + ds->Fields(3)->AsString() + "/" + ds->Fields(4)->AsString() + " " +
                  pl::FormatFloat("0.00", ds->Fields(5)->AsFloat()) + " T" + ds->Fields(6)->AsString());
    return r;
  }
  // Tax amount 200.00 (table 2000, accounts 5000/4000) of an employee of
  // each company.
  static void ImpostoDeCadaEmpresa(const std::vector<int>& empresas) {
    TabelaCtb(2000);
    for (int e : empresas) {
      if (e != 1)
        Inserir("TABCTBEMP",
                "CODIGOEMPRESA, CODIGOTABCTB, CODIGOGRUPOTABELACONTABIL, CONTADEB, CONTACRED, CODIGOHIST",
                VarArrayOf({e, 2000, 1, int64_t{5000}, int64_t{4000}, 1}));
      const int per = e == 3 ? 6 : 5;
      Funcionario(e, 1, per, "Func");
      Imposto(e, 1, per, 1, Variant::Null(), Variant::Null());
    }
    pl::ExecutarSQLDireto("UPDATE IMPOSTOCALCULO SET VALORINSS = 200");
  }
  TmoxOContabilizacao::TRequisicao Requisicao(int tipo, int layout, const std::string& empresas = "1") const {
    TmoxOContabilizacao::TRequisicao r;
    r.Empresas = empresas;
    r.CodigoEmpresa = 1;
    r.CodigoPerCalculo = 5;
    r.DataLcto = pl::EncodeDate(2024, 3, 31);
    r.TipoCtb = tipo;
    r.TipoArqTexto = layout;
    r.PastaArq = pasta_;
    return r;
  }
  std::string pasta_;
};

// One-sided entries share a transaction until debits and credits balance;
// the next one-sided entry opens a new one (also after an unbalanced
// start), an entry with both accounts has its own. The origin key holds
// the period in five digits; cancelled entries are not written; the
// management parts go with their entry.
TEST_P(ContabilizacaoSaida, LancamentosEmTransacoesEquilibradas) {
  TContabiliza ctb;
  ctb.AddOrUpdate(Lcto("A", 3100, 0, 1000));
  ctb.AddOrUpdate(Lcto("B", 0, 2100, 1000));
  ctb.AddOrUpdate(Lcto("C", 3200, 2200, 300));
  ctb.AddOrUpdate(Lcto("D", 3100, 0, 500));
  ctb.AddOrUpdate(Lcto("E", 0, 2100, 200));
  ctb.AddOrUpdate(Lcto("F", 0, 2200, 300));
  ctb.AddOrUpdate(Lcto("Continua", 3100, 0, 99, 77));
  ctb.GetLctCtb(2).AddOrUpdate(1, "1.1", 12, 300, true, false, true);
  TnMoxDPContabiliza* dm = Postar(ctb);
  EXPECT_EQ(dm->GetChaveOrigem(), "MOX00007");
  EXPECT_TRUE(dm->ListaErros().empty());
  EXPECT_EQ(dm->QtdeLctoCtbGerado, 6);
  EXPECT_EQ(dm->QtdeLctoGerGerado, 1);
  EXPECT_EQ(Gravados(), (std::vector<std::string>{"MOX00007 1 FP 3100/0 1000,00 T1", "MOX00007 2 FP 0/2100 1000,00 T1",
                                                  "MOX00007 3 FP 3100/0 500,00 T2", "MOX00007 4 FP 0/2100 200,00 T2",
                                                  "MOX00007 5 FP 0/2200 300,00 T2",
                                                  "MOX00007 6 FP 3200/2200 300,00 T3"}));
  EXPECT_EQ(Contar("LCTOGER", "SEQ = 6 AND CODIGOGERENCIAL = 12"), 1);
  // Posting the period again replaces its entries.
  Postar(ctb);
  EXPECT_EQ(Contar("LCTOCTB"), 6);
  pl::DestruirDM("TnMoxDPContabiliza");
  pl::DestruirDM("TnMoxDPContabiliza");
}

// One refused entry (unknown history, account outside the chart,
// establishment missing) or debits that do not meet credits cancel the
// whole posting: nothing written, the errors listed, the counts 0.
TEST_P(ContabilizacaoSaida, EntradaRecusadaCancelaTodaALancamento) {
  struct TCaso {
    TContabilizaLctCtb lcto;
    std::string erro;
  };
  TContabilizaLctCtb semEstab = Lcto("X", 3100, 2100, 10);
  semEstab.CodigoEstab = 9;
  for (const TCaso& caso :
       {TCaso{Lcto("X", 3100, 2100, 10, 99), "Empresa 1: Código do histórico contábil (99) não existe."},
        TCaso{Lcto("X", 9999, 2100, 10), "Empresa 1: Tipo da conta contábil inválido ou conta inexistente - Conta: 9999"},
        TCaso{semEstab, "Empresa 1: Codigo do estabelecimento (9) não existe."},
        TCaso{Lcto("X", 3100, 0, 10), "Existem diferenças nos lançamentos do dia 31/03/2024\r\n na empresa 1 no valor de R$ 10,00."}}) {
    SCOPED_TRACE(caso.erro);
    pl::TnRespostasDialogo::Instancia().Adicionar("Contabilização com problema", "Cancelar");
    TContabiliza ctb;
    ctb.AddOrUpdate(Lcto("A", 3200, 2200, 300));
    ctb.AddOrUpdate(caso.lcto);
    TnMoxDPContabiliza* dm = Postar(ctb);
    EXPECT_EQ(Contar("LCTOCTB"), 0);
    EXPECT_EQ(dm->QtdeLctoCtbGerado, 0);
    EXPECT_FALSE(dm->TemErro);
    ASSERT_FALSE(dm->ListaErros().empty());
    EXPECT_EQ(dm->ListaErros().front().Message, caso.erro);
    pl::DestruirDM("TnMoxDPContabiliza");
  }
  auto* dm = pl::CriarDMTipo<TnMoxDPContabiliza>("TnMoxDPContabiliza");
  EXPECT_EQ(teste_regras::MensagemDe([&] { dm->Executar(); }), "Informe o valor de DadosFolha!");
  pl::DestruirDM("TnMoxDPContabiliza");
}

// Kind 1: the group's entries are posted and counted under the company;
// a posting the module cancels is told under the company with status 3.
TEST_P(ContabilizacaoSaida, ContabilizacaoPostaEAvisaOCancelamento) {
  ImpostoDeCadaEmpresa({1});
  {
    pl::TnListaMensagem msgs;
    auto r = Requisicao(tcContabilizar, 0);
    r.ListaMensagem = &msgs;
    TmoxOContabilizacao run;
    EXPECT_EQ(run.Executar(r), nullptr);
    EXPECT_FALSE(run.TemErro());
    EXPECT_EQ(msgs.ParaTexto(), "[Confirmação] 1 - Empresa 1\n  [Confirmação] 1 Lançamentos contábeis gerados\n");
    EXPECT_EQ(Gravados(), (std::vector<std::string>{"MOX00005 1 FP 5000/4000 200,00 T1"}));
  }
  pl::ExecutarSQLDireto("DELETE FROM HISTORICOCTB");
  {
    pl::TnRespostasDialogo::Instancia().Adicionar("Contabilização com problema", "Cancelar");
    pl::TnListaMensagem msgs;
    auto r = Requisicao(tcContabilizar, 0);
    r.ListaMensagem = &msgs;
    TmoxOContabilizacao run;
    run.Executar(r);
    EXPECT_TRUE(run.TemErro());
    EXPECT_EQ(msgs.ParaTexto(),
              "(x) [Confirmação] 1 - Empresa 1\n"
              "  [Erro] Contabilização Cancelada. Foram cancelados todos os lançamentos contábeis.\n");
    EXPECT_EQ(Contar("LCTOCTB"), 1);  // the earlier posting stays
  }
  pl::SetEhCalcAutoFolha(true);
  pl::TnClientDataSet emps;
  emps.AddField("CODIGOEMPRESA", pl::ftInteger);
  emps.CreateDataSet();
  emps.AppendRecord({1});
  pl::ControleCalcAutoEtapaEmp().IniciarControleEtapas(emps, ";10");
  TmoxOContabilizacao run;
  run.Executar(Requisicao(tcContabilizar, 0));
  EXPECT_TRUE(run.TemErro());
  EXPECT_EQ(pl::ControleCalcAutoEtapaEmp().PegarStatusEtapa(1, pl::tExecutarContabilizacao), pl::tsecaErro);
  EXPECT_EQ(pl::ControleCalcAutoEtapaEmp().PegarTextoEtapa(1, pl::tExecutarContabilizacao),
            "Contabilização Cancelada. Foram cancelados todos os lançamentos contábeis.");
}

// File names of the layouts, with the document numbers some layouts set.
TEST_P(ContabilizacaoSaida, NomesDosArquivosPorLayout) {
  struct TCaso {
    int layout;
    std::string docto, empresas, nome, doctoDepois;
  };
  TmoxOContabilizacao::TGrupo g;
  g.CodigoEmpresa = 7;
  g.NomeEmpresa = "Sete";
  g.CodigoPerCalculo = 12;
  for (const TCaso& c : {TCaso{42, "123;9", "7", "LOTD123.txt", "123;9"},
                         TCaso{42, "123", "7", "LOTD123.txt", "123"},
                         TCaso{23, "01VDP002", "7", "01002VDP.CON", "01VDP002"},
                         TCaso{46, "01vdp002", "7", "01002vdp.CON", "01vdp002"},
                         TCaso{2, "", "7", "ctb0005.mox", ""},
                         TCaso{4, "", "7", "ctb0007.0012", ""},
                         TCaso{7, "", "7", "00070012.mox", ""},
                         TCaso{20, "x", "7", "00070005.mox", "0007"},
                         TCaso{22, "x", "7", "loct0324.001", "007"},
                         TCaso{36, "x", "7", "00070012.txt", "0012"},
                         TCaso{37, "x", "7", "00070012.mox", "7"},
                         TCaso{41, "", "7", "FP032024.007", ""},
                         TCaso{43, "", "7", "Calvetti 03 2024.txt", ""},
                         TCaso{44, "", "7", "Pravel03_2024.txt", ""},
                         TCaso{99, "", "7", "00070012.mox", ""}}) {
    SCOPED_TRACE(c.layout);
    TmoxOContabilizacao run;
    run.FReq = Requisicao(tcArquivo, c.layout, c.empresas);
    run.FReq.NumeroDocto = c.docto;
    EXPECT_EQ(run.NomeArquivoTexto(g), pasta_ + c.nome);
    EXPECT_EQ(run.NumeroDocto(), c.doctoDepois);
  }
  // Automated calculation: a folder per company (with its name, slashes
  // taken out, for the group's files) or one general folder; created.
  pl::SetEhCalcAutoFolha(true);
  TmoxOContabilizacao run;
  run.FReq = Requisicao(tcArquivo, 4);
  run.GerarArqSeparado = true;
  EXPECT_EQ(run.NomeArquivoTexto(g), pasta_ + "Empresa 0007/ctb0007.0012");
  EXPECT_TRUE(pl::PastaExiste(pasta_ + "Empresa 0007"));
  g.NomeEmpresa = "A/B\\C";
  run.FReq.TipoArqTexto = 1;
  EXPECT_EQ(run.NomeArquivoTexto(g), pasta_ + "Empresa 0007 - ABC/00070005.mox");
  run.GerarArqSeparado = false;
  EXPECT_EQ(run.NomeArquivoTexto(g), pasta_ + "Geral/00070005.mox");
}

// A kind 2 run refuses, before anything is read or written, a layout code
// without writer and typed texts that would leave the folder.
TEST_P(ContabilizacaoSaida, ArquivoRecusaLayoutSemEscritorENomeForaDaPasta) {
  ImpostoDeCadaEmpresa({1});
  struct TCaso {
    int layout;
    std::string docto, empresas, erro;
  };
  for (const TCaso& c :
       {TCaso{0, "", "1", "Layout de arquivo contábil inválido: 0."},
        TCaso{-3, "", "1", "Layout de arquivo contábil inválido: -3."},
        TCaso{71, "", "1", "Layout de arquivo contábil inválido: 71."},
        TCaso{42, "../x;1", "1", "O número do documento não pode conter os caracteres \"/\" ou \"\\\"."},
        TCaso{23, "01\\DP002", "1", "O número do documento não pode conter os caracteres \"/\" ou \"\\\"."},
        TCaso{41, "", "1/", "O texto das empresas não pode conter os caracteres \"/\" ou \"\\\"."}}) {
    SCOPED_TRACE(c.layout);
    auto r = Requisicao(tcArquivo, c.layout, c.empresas);
    r.NumeroDocto = c.docto;
    TmoxOContabilizacao run;
    EXPECT_EQ(teste_regras::MensagemDe([&] { run.Executar(r); }), c.erro);
    EXPECT_FALSE(pl::PastaExiste(pasta_));
  }
  // ".." alone is no path: the file is written in the run's folder.
  auto r = Requisicao(tcArquivo, 42);
  r.NumeroDocto = "..;1";
  TmoxOContabilizacao run;
  EXPECT_EQ(teste_regras::MensagemDe([&] { run.Executar(r); }), "");
  EXPECT_TRUE(pl::ArquivoExiste(pasta_ + "LOTD...txt"));
}

// Layout 2 over three companies: one file, replacing an earlier one once
// every company's lines are in; the closing message names it. A writer
// that wrote nothing is not named.
TEST_P(ContabilizacaoSaida, Layout2JuntaAsEmpresasNumArquivo) {
  ImpostoDeCadaEmpresa({1, 2, 3});
  struct TEscritor : TmoxOContabilizacao {
    bool escrever = true;
    void GerarArquivoTexto(int codigo, const TGrupo& g) override {
      if (!escrever) return;
      std::string atual = pl::ArquivoExiste(FNomeArq) ? pl::LerArquivo(FNomeArq) : std::string();
      pl::GravarConteudoEmArquivo(FNomeArq, atual + std::to_string(codigo) + ":" + std::to_string(g.CodigoEmpresa) +
                                                ":" + std::to_string(FCtb->Count()) + "\r\n");
    }
  };
  pl::CriarPasta(pasta_);
  pl::GravarConteudoEmArquivo(pasta_ + "ctb0005.mox", "velho\r\n");
  pl::TnListaMensagem msgs;
  auto r = Requisicao(tcArquivo, 2, "1..3");
  r.ListaMensagem = &msgs;
  TEscritor run;
  run.Executar(r);
  EXPECT_EQ(pl::LerArquivo(pasta_ + "ctb0005.mox"), "2:1:1\r\n2:2:1\r\n2:3:1\r\n");
  EXPECT_NE(msgs.ParaTexto().find("[Informação] Nome do arquivo texto: " + pasta_ + "ctb0005.mox"), std::string::npos);

  pl::ExcluirArquivo(pasta_ + "ctb0005.mox");
  pl::TnListaMensagem semArquivo;
  r.ListaMensagem = &semArquivo;
  TEscritor nada;
  nada.escrever = false;
  nada.Executar(r);
  EXPECT_EQ(semArquivo.ParaTexto().find("Nome do arquivo"), std::string::npos);
}

// Layout 2 on a full disk: the run fails naming the file the clerk asked for
// in the system's words (no temporary name, no English), the earlier file
// stays whole and no temporary file is left beside it.
TEST_P(ContabilizacaoSaida, Layout2DiscoCheioNomeiaOArquivoPedido) {
  ImpostoDeCadaEmpresa({1, 2});
  pl::CriarPasta(pasta_);
  pl::GravarConteudoEmArquivo(pasta_ + "ctb0005.mox", "velho\r\n");
  auto r = Requisicao(tcArquivo, 2, "1..2");
  TmoxOContabilizacao run;
  pl::SimularErroArquivoSeguro(ENOSPC);
  const std::string erro = teste_regras::MensagemDe([&] { run.Executar(r); });
  pl::SimularErroArquivoSeguro(0);
  EXPECT_EQ(erro, "Não foi possível gravar o arquivo \"" + pasta_ + "ctb0005.mox\": não há espaço livre no disco.");
  EXPECT_EQ(pl::LerArquivo(pasta_ + "ctb0005.mox"), "velho\r\n");
  std::vector<std::string> nomes;
  for (const auto& e : std::filesystem::directory_iterator(pasta_)) nomes.push_back(e.path().filename().string());
  EXPECT_EQ(nomes, std::vector<std::string>{"ctb0005.mox"});
  pl::ExcluirArquivo(pasta_ + "ctb0005.mox");
}

// Run from the host's menu, the module posts the company's period as the
// accounting run builds it.
TEST_P(ContabilizacaoSaida, ModuloPeloMenuContabilizaOPeriodo) {
  ImpostoDeCadaEmpresa({1});
  auto* dm = pl::CriarDMTipo<TnMoxDPContabiliza>("TnMoxDPContabiliza");
  dm->SetExecucaoHost(true);
  dm->Item("pCodigoEmpresa").SetAsInteger(1);
  dm->Item("pCodigoPerCalculo").SetAsInteger(5);
  dm->Item("pDataLcto").SetAsDate(pl::EncodeDate(2024, 3, 31));
  dm->Executar();
  dm->FecharTransacaoFramework(true);
  EXPECT_FALSE(dm->TemErro);
  EXPECT_EQ(Gravados(), (std::vector<std::string>{"MOX00005 1 FP 5000/4000 200,00 T1"}));
  EXPECT_NE(dm->MsgTreeProprio().ParaTexto().find("1 Lançamentos contábeis gerados"), std::string::npos);
  pl::DestruirDM("TnMoxDPContabiliza");
}

// The posting module is registered with its menu action and parameters.
TEST_P(ContabilizacaoSaida, ModuloRegistradoComAcao) {
  pl::TnActionList lista;
  pl::GerarActions(lista, {});
  const pl::TnAction* a = lista.FindAction("actTnMoxDPContabiliza");
  ASSERT_NE(a, nullptr);
  EXPECT_EQ(a->Category, "Processos");
  EXPECT_EQ(a->Caption, "Contabilização Individual");
  EXPECT_EQ(a->MenuIndex, 10);
  EXPECT_FALSE(a->ControlaDireito);
  auto* dm = pl::CriarDMTipo<TnMoxDPContabiliza>("TnMoxDPContabiliza");
  EXPECT_EQ(dm->GetForm().Caption, "Contabilização Individual");
  EXPECT_EQ(dm->Item("pCodigoEmpresa").Hint, "Informe uma empresa de cada vez");
  EXPECT_EQ(dm->Item("pDataLcto").Hint, "Informe a data de lançamento de cada vez");
  pl::DestruirDM("TnMoxDPContabiliza");
}

}  // namespace teste_contabilizacao