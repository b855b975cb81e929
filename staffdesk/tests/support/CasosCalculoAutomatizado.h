/*
 * Runs the automated payroll driver and its step screens on a new test database and checks the
 * message tree, the step rows and the tables they leave. SetUp opens the database, loads the demo
 * rows and the plug-in and then registers test screens under class names the driver asks for;
 * TearDown takes this back, unloading the plug-in after the shared controls are released. Most
 * helpers run one screen and leave its tree in arvore_, which Linhas searches by prefix. The cases
 * are the body of one macro, so a fixture that supplies Tipo gets the whole list.
 */
#pragma once
// The automated payroll run on the demo data set, run unchanged on Firebird
// and on PostgreSQL: the June 2025 payroll of the group through the real
// calculation screen, the gate of the initial verification, a failing step,
// the hand-over values each step screen receives and the step statuses left
// in CALCAUTOETAPAEMP.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <memory>
#include <span>
#include <sstream>
#include <string>
#include <vector>

#include "platform/brand/CalcAutoEtapaEmp.h"
#include "platform/brand/CalcAutoUteis.h"
#include "platform/core/ClassRegistry.h"
#include "platform/core/Config.h"
#include "platform/core/ExternalVars.h"
#include "platform/core/ModeFlags.h"
#include "platform/core/PluginLoader.h"
#include "platform/core/StrUtils.h"
#include "platform/data/ClientDataSet.h"
#include "platform/db/BancoTeste.h"
#include "platform/db/Conexao.h"
#include "platform/db/ExecutarSQL.h"
#include "platform/db/SqlTexto.h"
#include "platform/screens/DM.h"
#include "platform/screens/Excecoes.h"
#include "platform/screens/Saidas.h"
#include "platform/core/Singleton.h"
#include "platform/screens/Wizard.h"
#include "platform/ui/Dialogos.h"
#include "platform/ui/MessageTree.h"
#include "staffdesk/automated-calculation/nMoxMiddleManExportSalCalcAuto.h"
#include "wagebase/fgts-sefip/nmoxOSefip.h"
#include "wagecore/services/dissidio/nMoxDMExclusaoDissidio.h"
#include "staffdesk/tests/support/DadosDemo.h"

namespace teste_calcauto {

namespace fs = std::filesystem;

// A step screen put in place of the plug-in's for one test: accepts the
// aliases given and runs `acao`.
class TnTelaEtapaTeste : public pl::TnDMDovodOroza {
 public:
  // The list and the action are function statics, so one pair serves every instance, whatever
  // class name it was created under. A second Substituir for another name therefore replaces the
  // aliases and the action of the first one too. They have to be static because the registered
  // factory takes no arguments and can hand nothing to the object it makes.
  static std::vector<pl::ParamItemDef>& Itens() {
    static std::vector<pl::ParamItemDef> v;
    return v;
  }
  // An empty function is a valid state and is tested before the call. The action may capture
  // locals of the case by reference, as the SEFIP case does with selecoes and the export case with
  // feitas, so it must run while that case is still running. It receives the screen, which lets it
  // read values with Param, write to the tree, or throw to play a failing step.
  static std::function<void(TnTelaEtapaTeste&)>& Acao() {
    static std::function<void(TnTelaEtapaTeste&)> f;
    return f;
  }
  // The span is a view of the static vector and owns nothing. Clearing or growing the vector
  // invalidates spans taken before, so Substituir must not be called while a screen of this class
  // is alive. A case that reads a value with Param has to list its alias here, as the failed
  // report case does with pEtapa.
  std::span<const pl::ParamItemDef> FormParams() const override { return Itens(); }
  void Executar() override {
    pl::TnDMDovodOroza::Executar();
    // The action runs after the base run, so a failure there ends the step before the action is
    // reached. An exception from the action passes through: the SEFIP case throws "Arquivo
    // recusado" and expects the driver to raise "Ocorreu um erro na Etapa: ExecutarGeracaoSEFIP.
    // Erro: Arquivo recusado. Stack". No status is written here, so an action that writes none
    // leaves the one set by the caller, such as "1|" in the export case.
    if (Acao()) Acao()(*this);
  }
};

// Put in place of the SEFIP screen: lists the values the SEFIP step hands
// over and writes the step's statuses (processing for all companies,
// concluded for those without restrictions), as the screen's run does.
class TnSefipEtapaTeste : public pl::TnDMDovodOroza {
 public:
  // The aliases are fixed, so this screen needs no preparation beyond its registration in SetUp. A
  // case that wants other behaviour calls Substituir with the same class name, and counts on the
  // newer registration being the one created: the failing SEFIP case would not see its exception
  // if this screen were still made.
  std::span<const pl::ParamItemDef> FormParams() const override { return Form; }
  void Executar() override {
    // The base run comes before any value is read or any status written. If it raises, neither the
    // line nor the statuses appear, so finding the line in the tree shows that the screen got past
    // the base run.
    pl::TnDMDovodOroza::Executar();
    std::string r;
    // An empty value is still written as "alias=", and the pairs follow the order of Form. Cases
    // rely on both: with one file per company they search for "CodigoGrupoProc=; Empresas=1;",
    // which needs the blank group to be visible and the two aliases to be neighbours. The first
    // pair gets no separator because r is still empty at that point.
    for (const pl::ParamItemDef& d : Form) r += (r.empty() ? "" : "; ") + std::string(d.Alias) + "=" + Param(d.Alias);
    // The words before the colon are the key by which Linhas finds this line, compared letter by
    // letter, including the small m of the class name. With GERARARQSEPARADOSEFIP at 1 the case
    // expects two such lines, one for each of the companies 1 and 2, so the number of lines tells
    // how often the step ran its screen.
    MsgTree(pl::ntMsgInformacao, "TnmoxDPSefip (substituto) recebeu: " + r);
    // The control is held by reference because the driver, this screen and the cases all work on
    // the same object. A copy would take the two status calls below away from the run that is
    // being checked.
    pl::TnMoxCalcAutoEtapaEmp& c = pl::ControleCalcAutoEtapaEmp();
    // The order of the two calls matters. Processing is set for all companies first, and concluded
    // then replaces it for those without restrictions; the other way round would leave them all at
    // processing. When the step runs its screen once per company, both calls go over the whole set
    // again and arrive at the same end state.
    c.AtualizarStatusEtapaConfigTodasEmp(pl::tArquivoSefip, pl::tsecaProcessando, "");
    c.AtualizarStatusEtapaConfigEmpresasSemRestricoes(pl::tArquivoSefip, pl::tsecaConcluido);
  }

 private:
  // The order of the entries is part of what is checked. The hand-over case looks for one unbroken
  // piece from ModalidadeArquivo to DataRecolGPS, with 07/07/2025 for both GFIP dates and
  // 18/07/2025 for the GPS, moved back from Sunday 20/07/2025. An alias put between those six
  // would break the search although the values were right. Being static, the array outlives the
  // spans that FormParams returns.
  static constexpr pl::ParamItemDef Form[] = {
      {.Alias = "Compet"},          {.Alias = "TipoArq1"},       {.Alias = "pCodigoImposto"},
      {.Alias = "pVariacaoImposto"}, {.Alias = "ModalidadeArquivo"}, {.Alias = "RecolFGTS"},
      {.Alias = "DataVctoGFIP"},    {.Alias = "DataRecolGFIP"},  {.Alias = "TipoGPS1"},
      {.Alias = "DataRecolGPS"},    {.Alias = "CodigoGrupoProc"}, {.Alias = "Empresas"},
      {.Alias = "pGerarProdutorRural"}, {.Alias = "Organograma"}, {.Alias = "CodigoFPAS"},
      {.Alias = "BuscarPorteEmp"},  {.Alias = "RespArq"},        {.Alias = "PessoaContato"},
      {.Alias = "PastaArq"},        {.Alias = "pGerarArqSeparado"}, {.Alias = "CodigoConfig"}};
};

// Put in place of a debit step's screen for one test: lists what it
// receives ("<class> (teste) recebeu: a=v; …") and concludes the step for
// the companies without restrictions.
template <int I>
class TnDebitoEtapaTeste : public pl::TnDMDovodOroza {
 public:
  static std::string& Nome() {
    static std::string n;
    return n;
  }
  // The aliases arrive from SubstituirDebito, in the order in which the line of the tree will show
  // them. Since the vector is static and shared by the instances of one slot, it has to be filled
  // before the driver creates the screen and left alone until the run is over.
  static std::vector<pl::ParamItemDef>& Itens() {
    static std::vector<pl::ParamItemDef> v;
    return v;
  }
  // tNenhum is just the starting value until SubstituirDebito stores the real step, so that call
  // must come before the driver runs. Slots 0 to 3 hold the GPS, IRRF, PIS and union steps, which
  // the cases read back with Status as the steps 4, 5, 6 and 7.
  static pl::TnEtapaCalcAuto& EtapaDoTeste() {
    static pl::TnEtapaCalcAuto e = pl::tNenhum;
    return e;
  }
  std::span<const pl::ParamItemDef> FormParams() const override { return Itens(); }
  void Executar() override {
    pl::TnDMDovodOroza::Executar();
    std::string r;
    // Values may themselves contain semicolons, so a pair ends at a semicolon followed by a blank,
    // not at the semicolon alone. The GPS case searches for "pTipoGPS1=1;3;4;11; pGPSRecebIndiv=0;
    // pCompProdRural=1": the list 1;3;4;11 is one value, and the next alias starts after the
    // blank.
    for (const pl::ParamItemDef& d : Itens()) r += (r.empty() ? "" : "; ") + std::string(d.Alias) + "=" + Param(d.Alias);
    // The name is taken from the slot because this class does not know which screen it replaces.
    // The word "(teste)" keeps the line apart from lines of the real screen, and the hand-over
    // case uses it to prove that the GPS, PIS and third-party IRRF screens were each run once.
    MsgTree(pl::ntMsgInformacao, Nome() + " (teste) recebeu: " + r);
    pl::TnMoxCalcAutoEtapaEmp& c = pl::ControleCalcAutoEtapaEmp();
    // This concludes the step without recording a debit, so a case that uses these screens checks
    // the hand-over and the statuses, not the debits themselves. The cases about debits leave the
    // GPS, PIS and union class names to the plug-ins and look at DEBITOGPS, DEBITOFEDERAL and
    // DEBITOSINDICAL instead.
    c.AtualizarStatusEtapaConfigTodasEmp(EtapaDoTeste(), pl::tsecaProcessando, "");
    c.AtualizarStatusEtapaConfigEmpresasSemRestricoes(EtapaDoTeste(), pl::tsecaConcluido);
  }
};

// Put in place of the IRRF calculation (a screen of the tax-debit module,
// not loaded here): lists what the IRRF step hands over and writes the
// step's statuses as the screen's run does.
class TnCalculoIRRFEtapaTeste : public pl::TnDMDovodOroza {
 public:
  // As with the SEFIP screen, the list is fixed and the class is registered in SetUp for every
  // case, so a run that reaches the federal taxes does not need the tax-debit module to be loaded.
  std::span<const pl::ParamItemDef> FormParams() const override { return Form; }
  void Executar() override {
    pl::TnDMDovodOroza::Executar();
    std::string r;
    for (const pl::ParamItemDef& d : Form) r += (r.empty() ? "" : "; ") + std::string(d.Alias) + "=" + Param(d.Alias);
    MsgTree(pl::ntMsgInformacao, "TnMoxDPCalculoIRRF (substituto) recebeu: " + r);
    pl::TnMoxCalcAutoEtapaEmp& c = pl::ControleCalcAutoEtapaEmp();
    // The same step, tCalculoIRRF, is also written by the screen for third parties and other
    // companies in slot 1. Both update one status per company, so what Status shows for step 5 is
    // the result of whichever of the two ran last.
    c.AtualizarStatusEtapaConfigTodasEmp(pl::tCalculoIRRF, pl::tsecaProcessando, "");
    c.AtualizarStatusEtapaConfigEmpresasSemRestricoes(pl::tCalculoIRRF, pl::tsecaConcluido);
  }

 private:
  // Group and company are separate aliases, and a blank one still shows in the line, so the tree
  // tells which of the two the step filled in. Leaving out an alias that the step hands over would
  // hide it from the line.
  static constexpr pl::ParamItemDef Form[] = {{.Alias = "pDataInicial"}, {.Alias = "pDataFinal"},
                                              {.Alias = "pCodigoGrupoProc"}, {.Alias = "pCodigoEmpresa"},
                                              {.Alias = "pImprimirRel"}, {.Alias = "CodigoConfig"},
                                              {.Alias = "pChaveDebitos"}};
};

// Put in place of the report screen: lists the values each report step
// receives as a line of the run's tree.
class TnRelatorioEtapaTeste : public pl::TnDMDovodOroza {
 public:
  // The report screen is not replaced in SetUp. A case asks for it with SubstituirRelatorios,
  // while ReportThatEndsNormallyConcludesItsStep leaves the plug-in's own screen in place and
  // expects step 11 to end as concluded through it.
  std::span<const pl::ParamItemDef> FormParams() const override { return Form; }
  void Executar() override {
    pl::TnDMDovodOroza::Executar();
    std::string r;
    for (const pl::ParamItemDef& d : Form) r += (r.empty() ? "" : "; ") + std::string(d.Alias) + "=" + Param(d.Alias);
    // No status is written here, unlike in the debit, SEFIP and accounting screens. With this
    // screen in place the cases still expect "4|" for report steps such as 11 to 13, so the code
    // that runs the report sets the status. The same code turns an exception into an error, as in
    // "3|Guia sem layout".
    MsgTree(pl::ntMsgInformacao, "TnMoxDPGeraRRCalcAutomatizado (substituto) recebeu: " + r);
  }

 private:
  // pCodigoConfig and pEtapa must stay the first two entries. One case counts lines by the prefix
  // "TnMoxDPGeraRRCalcAutomatizado (substituto) recebeu: pCodigoConfig=1; pEtapa=13;" and expects
  // two, because the union report runs in two procedures. With another order that prefix would
  // match nothing.
  static constexpr pl::ParamItemDef Form[] = {{.Alias = "pCodigoConfig"},
                                              {.Alias = "pEtapa"},
                                              {.Alias = "pCompet"},
                                              {.Alias = "pCodigoTipoCalc"}};
};

// Put in place of the accounting screen: lists the values the accounting
// step hands over as a line of the run's tree and writes the step's
// statuses as the screen does (processing for all companies, concluded for
// those without restrictions).
class TnContabilizacaoEtapaTeste : public pl::TnDMDovodOroza {
 public:
  // The list is fixed, but the class is registered only by the cases that call
  // SubstituirContabilizacao. The failing SEFIP case does without it and checks that no line
  // starts with TnmoxDPContabilizacao, as the run must end before accounting.
  std::span<const pl::ParamItemDef> FormParams() const override { return Form; }
  void Executar() override {
    pl::TnDMDovodOroza::Executar();
    std::string r;
    // One line is expected for the whole run although two companies take part. It carries
    // CodigoEmpresa=2 and CodigoPerCalculo=2, taken from the last base row, so a change in the
    // order of the base rows would show up here first.
    for (const pl::ParamItemDef& d : Form) r += (r.empty() ? "" : "; ") + std::string(d.Alias) + "=" + Param(d.Alias);
    MsgTree(pl::ntMsgInformacao, "TnmoxDPContabilizacao (teste) recebeu: " + r);
    auto& c = pl::ControleCalcAutoEtapaEmp();
    // The line names company 2 alone, yet the statuses cover all companies, because the one
    // accounting run serves the whole set. Without that, company 1 would not reach the concluded
    // status that the hand-over case expects of it.
    c.AtualizarStatusEtapaConfigTodasEmp(pl::tExecutarContabilizacao, pl::tsecaProcessando, "");
    c.AtualizarStatusEtapaConfigEmpresasSemRestricoes(pl::tExecutarContabilizacao, pl::tsecaConcluido);
  }

 private:
  // The first eight entries are searched for as one piece, from CodigoEmpresa to TipoCtb, so their
  // order must hold. DataLcto shows a derived value: day 31 is configured, June has 30 days, and
  // the expected posting date is 30/06/2025.
  static constexpr pl::ParamItemDef Form[] = {
      {.Alias = "CodigoEmpresa"}, {.Alias = "EmpresaAtiva"}, {.Alias = "CodigoPerCalculo"}, {.Alias = "DataInicial"},
      {.Alias = "DataFinal"},     {.Alias = "Compet"},       {.Alias = "DataLcto"},         {.Alias = "TipoCtb"},
      {.Alias = "TipoArqTexto"},  {.Alias = "PastaArq"},     {.Alias = "NumeroDocto"},      {.Alias = "CodigoGrupoProc"},
      {.Alias = "Empresas"},      {.Alias = "pGerarArqSeparado"}, {.Alias = "CodigoConfig"}};
};

// The period registration put in place for one test: `antes` runs before
// it loads its rows, `excluir` before it removes one.
class TnPeriodoCalculoTeste : public TnMoxDMPeriodoCalculo {
 public:
  // The hook is static for the same reason as in the step screens: the factory has no arguments.
  // TearDown does not reset it, so the case that sets it also assigns nullptr, which makes the
  // function empty again. A hook left behind would act in the next case that registers this class.
  static std::function<void()>& Antes() {
    static std::function<void()> f;
    return f;
  }
  // The argument is the company code of the row about to be removed, so a case can let the first
  // company pass and fail at the second. Like the other hook it stays set until the case assigns
  // nullptr.
  static std::function<void(int)>& AoExcluir() {
    static std::function<void(int)> f;
    return f;
  }
  // The hook acts at a moment a case cannot reach from outside: the deletion screen has already
  // chosen period 50, but the registration has not loaded it yet. Removing the row there makes the
  // load come back without it, and the case expects "Não Teve Exclusão de Período de Cálculo -
  // 07/2026" with an error in the tree, not a quiet success.
  void Preparar(std::string_view modo, std::string_view filtro) override {
    if (Antes()) Antes()();
    // The real load still runs after the hook with the same mode and filter. This class only adds
    // the two moments and leaves the work to the base, so the case tests the real registration and
    // not a copy of it.
    TnMoxDMPeriodoCalculo::Preparar(modo, filtro);
  }

 protected:
  void Excluir(const std::vector<pl::Variant>& linha) override {
    // The first value of the row is taken as the company code, and at(0) raises if the row is
    // empty. When the hook throws for company 2, the base deletion of that row is not reached. The
    // case then expects the periods of both companies to be there, which shows that one failure
    // rolls back the deletions of the whole run.
    if (AoExcluir()) AoExcluir()(linha.at(0).AsInteger());
    TnMoxDMPeriodoCalculo::Excluir(linha);
  }
};

// The companies a SEFIP run selects for a group and a typed list.
class TSefipSelecaoTeste : public TmoxOSefip {
 public:
  // Group and typed list are stored in the object before the query text is asked for, because
  // GetSelectEmpresa takes no arguments and can only read them from there. The case hands over
  // what the SEFIP step received: group 3 holds company 2, the configuration also names company 1,
  // and the expected selection is 2 alone.
  std::vector<int> Selecionadas(int grupo, const std::string& empresas) {
    CodigoGrupoProc = grupo;
    Empresas = empresas;
    // " ORDER BY 1" is added to the end of the text, which works as long as GetSelectEmpresa
    // returns a query without an ordering of its own. It makes the list comparable by position.
    auto ds = pl::ExecutarSQL(GetSelectEmpresa() + " ORDER BY 1");
    std::vector<int> r;
    // No row gives an empty vector, not an error, so a selection that finds no company would show
    // as a plain difference in the comparison.
    for (ds->First(); !ds->Eof(); ds->Next()) r.push_back(ds->Fields(0)->AsInteger());
    return r;
  }
};

// GoogleTest makes a new fixture object for each test, so the members start empty every time. What
// outlasts a case is process-wide: registered classes, external variables, output settings, the
// step controls and the loaded plug-in. SetUp puts these into a known state and TearDown takes
// them back. A derived fixture adds Tipo and then names itself in CASOS_CALCULO_AUTOMATIZADO.
class CasosCalculoAutomatizado : public ::testing::Test {
 protected:
  // Called from SetUp and not from the constructor, where the override of the derived class could
  // not be reached yet. It also decides between two SQL dialects in the holiday case: Firebird
  // gets an exception object and a trigger, the other kind a plpgsql function and a trigger that
  // calls it.
  virtual pl::TTipoCon Tipo() const = 0;

  // The steps build on each other. The demo rows must be there before the UPDATE of
  // CFGCALCAUTOINICIAL, which would otherwise change no row, and the folder must exist before its
  // path is stored. A failed assertion or a skip ends SetUp at that point; GoogleTest then leaves
  // out the case body but still calls TearDown.
  void SetUp() override {
    banco_ = pl::TBancoTeste::Novo(Tipo());
    // A null database means that this kind is not set up on the machine, so the case is skipped
    // and not failed. GTEST_SKIP returns from SetUp at once, which keeps the calls below from
    // using the null pointer.
    if (!banco_) GTEST_SKIP() << "FOLHA_PG não definido";
    banco_->Abrir();
    // The database has to be open before these two calls, and the second one works on rows the
    // first has loaded. The cases count on companies 1 and 2 and on period 2 being June 2025, and
    // they use codes outside that range, such as companies 10 to 14 or period 50, when they need
    // rows of their own.
    teste::CarregarDadosDemo();
    teste::RetirarRegistroeSocialDemo();
    // mkdtemp requires the name to end in six X and writes the final letters into the same buffer.
    // That is why a string is kept here and its writable data passed on, and not a path or a
    // literal. The result is a folder of its own for each case, so parallel runs do not share
    // files.
    std::string molde = (fs::temp_directory_path() / "calcauto-XXXXXX").string();
    ASSERT_NE(::mkdtemp(molde.data()), nullptr);
    // The path is taken after mkdtemp has replaced the X letters; before the call it would name a
    // folder that does not exist. pasta_ staying empty also tells TearDown that there is nothing
    // to delete.
    pasta_ = molde;
    // Cases point the output folder here; later tests must not write into it.
    saida_ = pl::ConfigSaida();
    // There is no WHERE, so every configuration gets the folder, not just configuration 1. Without
    // this the verification at the start of a run would test the folder stored with the demo rows;
    // a case shows that a folder that cannot be created fails every company with "Não foi possível
    // criar o diretório".
    pl::ExecutarSQLDireto("UPDATE CFGCALCAUTOINICIAL SET PASTAARQUIVOS = '" + pasta_.string() + "'");
    // The plug-in is loaded before the test screens are registered, so the test registrations come
    // after any that it makes for the same names, and the later one is used. The order works both
    // ways: a case that loads the tax-debit module after SetUp gets that module's own third-party
    // IRRF screen again. STAFFDESK_PLUGIN must be defined where this header is compiled.
    modulo_ = pl::CarregarPlugin(pl::JuntoAoPrograma(STAFFDESK_PLUGIN));
    // The external variables belong to the process, so values of an earlier test are cleared
    // before the three known ones are set. The case body thus starts with the same variables
    // whatever ran before it.
    pl::LimparExternalVars();
    // Both variables get company 1 although the runs cover companies 1 and 2. The values are text,
    // also for codes, and the cases compare them as text.
    for (const char* v : {"gCodigoEmpresa", "gCodigoEmpresaAtiva"}) pl::SetarValorExternalVar(v, "1");
    // Period 2 is June in the demo rows. The first case checks that the variable still reads "2"
    // after the whole run, so the starting value doubles as the expected value: a run that moves
    // the period for its steps must leave it as it was.
    pl::SetarValorExternalVar("gCodigoPerCalculo", "2");
    pl::TnClassInfo sefip;
    sefip.Nome = "TnmoxDPSefip";
    // The factory returns a new object as a raw pointer, and whoever asks for the class takes it
    // over. The lambda captures nothing, so it remains usable for as long as it is registered,
    // independent of this function.
    sefip.Fabrica = []() -> pl::TPersistentObj* { return new TnSefipEtapaTeste(); };
    // The id is the only handle for undoing the registration. A registration whose id is not
    // stored here would stay in place after the case and give its test screen to later tests.
    registros_.push_back(pl::nRegisterClass(sefip));
    pl::TnClassInfo irrf;
    irrf.Nome = "TnMoxDPCalculoIRRF";
    irrf.Fabrica = []() -> pl::TPersistentObj* { return new TnCalculoIRRFEtapaTeste(); };
    // Two screens serve the IRRF step, this one and the one for third parties and other companies
    // that is registered next, so both names need a test screen before a run with the federal
    // taxes can do without the tax-debit module.
    registros_.push_back(pl::nRegisterClass(irrf));
    // The IRRF of third parties and other companies, also of the tax-debit module.
    SubstituirDebito<1>("TnMoxDPCalculoIRRFTercOutEmp", pl::tCalculoIRRF,
                        {"pFiltroData", "pDataInicial", "pDataFinal", "pTipo", "pImprimirRel", "pFormaGeracaoTerceiro",
                         "pImprimirCompet", "pCodigoGrupoProc", "pCodigoEmpresa"});
  }

  // This also runs after a skip or a failed assertion in SetUp, so each part must cope with
  // something that was not created: the vector may be empty, the module null and the folder path
  // empty. Registrations go first and the module last but for the files, so that nothing is
  // created from or released into code that is already unloaded.
  void TearDown() override {
    // The vector holds the ids from SetUp and those added during the case, since the helpers all
    // append to it. A test screen that stayed registered would answer later cases with the aliases
    // and the action of an earlier one, because these are static.
    for (std::uint64_t id : registros_) pl::nUnRegisterClass(id);
    // Cases that start a step screen directly switch this mode on themselves and do not switch it
    // off again. It is process-wide, and the next case would otherwise begin as if it were inside
    // an automated run.
    pl::SetEhCalcAutoFolha(false);
    // The step control keeps the configuration and the companies of the last run. Releasing it
    // gives the next case a new start, where companies have no statuses carried over. This happens
    // while the plug-in is still loaded, so code the control may need for its end is still in
    // memory.
    pl::LiberarControleCalcAutoEtapaEmp();
    pl::LiberarControleCalcAutoUteis();
    // The sending function is emptied while the control still exists. After the release on the
    // next line the accessor would have to be called again to reach it, which would touch the
    // control anew.
    pl::ControleArquivosCalcAutoFendo().SetEnvio(nullptr);
    pl::LiberarControleArquivosCalcAutoFendo();
    // Cleared at the end as well as at the start: this fixture clears before it begins, but tests
    // of other fixtures in the same program need not.
    pl::LimparExternalVars();
    // The module is null when SetUp ended before the load. Unloading comes after the registrations
    // and the controls are gone, because an object or factory that belongs to the plug-in cannot
    // be used once its code has left memory.
    if (modulo_) pl::DescarregarPlugin(modulo_);
    // The helpers that read output files point the folder at pasta_ and set the format to Csv.
    // Putting the saved settings back keeps later tests from writing into a folder that is deleted
    // just below, or in a format they did not ask for.
    pl::ConfigSaida() = saida_;
    std::error_code ec;
    // The form with an error code is used so that a file that cannot be removed does not raise
    // from TearDown and hide the result of the case. The test for an empty path leaves the call
    // out when no folder was made.
    if (!pasta_.empty()) fs::remove_all(pasta_, ec);
  }

  // Puts a test screen under a class name with these aliases.
  void Substituir(const char* classe, std::vector<const char*> aliases,
                  std::function<void(TnTelaEtapaTeste&)> acao) {
    // The list is emptied first because it is static and may still hold the aliases of the last
    // replacement, in this case or an earlier one. The export case depends on it: it replaces the
    // same class twice and wants the same list both times, not a doubled one.
    TnTelaEtapaTeste::Itens().clear();
    // The alias serves as the caption too, so a message that shows a caption shows the alias. The
    // order of the aliases is free here, as this class writes no listing of its own; the export
    // case builds its line from kItensExportSal instead.
    for (const char* a : aliases) TnTelaEtapaTeste::Itens().push_back({.Alias = a, .Caption = a});
    // The action is stored after the aliases and before the registration, so a screen made from
    // now on finds both. Assigning drops the action of an earlier call, which is how the export
    // case turns its recording screen into one that fails for establishment 2.
    TnTelaEtapaTeste::Acao() = std::move(acao);
    pl::TnClassInfo info;
    info.Nome = classe;
    info.Fabrica = []() -> pl::TPersistentObj* { return new TnTelaEtapaTeste(); };
    // A class name may be registered more than once in a case, by SetUp and then here, or twice
    // here. The ids are kept side by side and all of them are undone in TearDown. The cases count
    // on the newest registration being used.
    registros_.push_back(pl::nRegisterClass(info));
  }

  // The four debit step screens replaced by TnDebitoEtapaTeste.
  template <int I>
  void SubstituirDebito(const char* classe, pl::TnEtapaCalcAuto etapa, std::vector<const char*> aliases) {
    // The three statics of the slot are written before the class is registered, so the screen
    // cannot be created with the name or step of an earlier use. classe becomes the key of the
    // registration further down and also the start of the line written to the tree.
    TnDebitoEtapaTeste<I>::Nome() = classe;
    TnDebitoEtapaTeste<I>::EtapaDoTeste() = etapa;
    // Cleared because the slot may have been filled before: slot 1 is filled by SetUp and again by
    // SubstituirDebitos. Without the clearing its nine aliases would appear twice in the form and
    // in the line.
    TnDebitoEtapaTeste<I>::Itens().clear();
    for (const char* a : aliases) TnDebitoEtapaTeste<I>::Itens().push_back({.Alias = a, .Caption = a});
    pl::TnClassInfo info;
    info.Nome = classe;
    // The index is part of the type, so the lambda needs no capture to make the right class: each
    // slot gets its own factory, and the object finds its data through the statics of that type.
    info.Fabrica = []() -> pl::TPersistentObj* { return new TnDebitoEtapaTeste<I>(); };
    registros_.push_back(pl::nRegisterClass(info));
  }
  // Four slots are filled in one call, so the debit part of a run can be checked without the
  // tax-debit module and without tax codes, which the demo rows lack for the union step. It is
  // called before the run and adds to the registrations of SetUp.
  void SubstituirDebitos() {
    // The list includes CodigoConfig, which the lists for third-party IRRF, PIS and the union step
    // do not have. The neighbours pTipoGPS1, pGPSRecebIndiv and pCompProdRural are searched for as
    // one piece with 1;3;4;11, 0 and 1, the last two coming from the GPS row in kTodasSecoes.
    SubstituirDebito<0>("TnmoxDPCalculoGPS", pl::tCalculoGPS,
                        {"pDataInicial", "pDataFinal", "pCalcular", "pTipoGPS1", "pGPSRecebIndiv", "pCompProdRural",
                         "pImprimir", "pCodigoGrupoProc", "pCodigoEmpresa", "CodigoConfig"});
    // This name is already registered by SetUp with the same slot and aliases, so the case then
    // has two registrations for it. One line of this class is still expected for the run: the
    // number of registrations does not change how often the step runs its screen.
    SubstituirDebito<1>("TnMoxDPCalculoIRRFTercOutEmp", pl::tCalculoIRRF,
                        {"pFiltroData", "pDataInicial", "pDataFinal", "pTipo", "pImprimirRel", "pFormaGeracaoTerceiro",
                         "pImprimirCompet", "pCodigoGrupoProc", "pCodigoEmpresa"});
    // Group and company list are called CodigoGrupoProc and Empresas here, without the p that the
    // GPS and IRRF lists use. The names must match those the step hands over, so they cannot be
    // made uniform on this side alone.
    SubstituirDebito<2>("TnmoxDPCalculoPIS", pl::tCalculoPIS,
                        {"pDataInicial", "pDataFinal", "CodigoGrupoProc", "Empresas", "pCodigoImposto",
                         "pVariacaoImposto", "pImprimirRel"});
    // TipoGRCS1 carries the configured kinds as a list such as "1;4". The case that runs the real
    // union screen shows what it decides: with 1;4 a contribution of kind 2 gets no debit, and a
    // kind that is not a number from 1 to 5 is an error for each company.
    SubstituirDebito<3>("TnmoxDPCalculoGRCSFunc", pl::tCalculoSindical,
                        {"pDataInicial", "pDataFinal", "TipoGRCS1", "CodigoGrupoProc", "Empresas", "Funcs", "Sinds",
                         "pImprimirRel"});
  }

  // The accounting screen replaced by TnContabilizacaoEtapaTeste.
  void SubstituirContabilizacao() {
    // Used by the two cases that run all the sections. The provisions are left to the real
    // screens, which must record rows in PROVISAO13 and PROVISAOFERIASEMDIAS, so just the posting
    // itself is replaced.
    pl::TnClassInfo info;
    info.Nome = "TnmoxDPContabilizacao";
    info.Fabrica = []() -> pl::TPersistentObj* { return new TnContabilizacaoEtapaTeste(); };
    registros_.push_back(pl::nRegisterClass(info));
  }

  // The report screen replaced by TnRelatorioEtapaTeste.
  void SubstituirRelatorios() {
    // With this screen in place the reports can be counted as lines of the tree: the run with all
    // the sections gives 11. A case that wants a report to fail uses Substituir for the same class
    // name and throws when pEtapa is "11".
    pl::TnClassInfo info;
    info.Nome = "TnMoxDPGeraRRCalcAutomatizado";
    info.Fabrica = []() -> pl::TPersistentObj* { return new TnRelatorioEtapaTeste(); };
    registros_.push_back(pl::nRegisterClass(info));
  }

  // Runs the driver for the competence; the tree of the run stays in arvore_.
  void Executar(const std::string& competencia = "06/2025", const std::string& tipo = "",
                const std::string& pagamento = "") {
    // A new instance is made for each run, so no value of an earlier run is left in its items. The
    // pointer belongs to this helper from here on, and the guard below hands it back for
    // destruction.
    pl::TnComponent* dm = pl::CriarDMNovo("TnMoxDPCalculoAutomatizadoFolha");
    auto* tela = dynamic_cast<pl::TnDMDovodOroza*>(dm);
    // A fatal assertion inside a helper ends the helper and not the case, and it needs a function
    // that returns void, which is why the results are passed on through arvore_ and the database
    // and not by a return value.
    ASSERT_NE(tela, nullptr);
    // A guard object does the cleaning up, so that it happens on a normal end and when the driver
    // raises. Several cases catch the exception and then look at the tree, for example the one
    // that expects "É necessário configurar a GPS para execução!" after an EAbort; they depend on
    // the tree being saved on the way out.
    struct TFim {
      // The pointer is held by reference so that DestruirDMDefinitivo works on the variable of the
      // helper itself and not on a copy of it.
      pl::TnComponent*& dm;
      pl::TnDMDovodOroza* tela;
      pl::TnListaMensagem& arvore;
      ~TFim() {
        // The tree belongs to the screen, so it is copied before the screen is destroyed on the
        // next line. The assignment replaces the tree of an earlier run; a case that compares two
        // runs has to read the first tree before it starts the second.
        arvore = tela->MsgTreeProprio();
        pl::DestruirDMDefinitivo(dm);
      }
    } fim{dm, tela, arvore_};
    // The configuration is given as text and is 1 in this helper; Config, Status and the rows in
    // kTodasSecoes use the same number. The case that deletes the configuration still asks for it
    // here and expects the message that "1" is not registered.
    tela->Item("pCodigoConfig").SetValue("1");
    // An empty type leaves the item alone, so what the screen holds by itself is used. This is
    // different from setting an empty value, which would replace it. The thirteenth-salary case
    // passes "20" and also changes TIPOCALCULO, so that screen and configuration agree.
    if (!tipo.empty()) tela->Item("pCodigoTipoCalc").SetValue(tipo);
    // The competence is month and year, such as "06/2025". It decides which period the run uses:
    // June exists in the demo rows, so step 2 ends with the warning "Já Existe Período de Cálculo
    // Criado! - 06/2025.", while July has to be created once its period has been removed.
    tela->Item("pDataInicial").SetValue(competencia);
    // A payment date is set just when a case gives one; the others leave the item as the screen
    // has it. The one case that gives it, 20/01/2025 for type 20 in January, expects a refusal, as
    // that type needs a month from February to November.
    if (!pagamento.empty()) tela->Item("pDataPagamento").SetValue(pagamento);
    // The helper sets neither the mode of the automated run nor the step control; the driver does
    // both and takes them back. Cases check that EhCalcAutoFolha is false afterwards, also when
    // the run ended with an exception. Such an exception goes on to the case once the guard has
    // saved the tree.
    tela->Executar();
  }

  // Creates the screen of the class, hands it to `uso` and destroys it
  // afterwards, also when `uso` raises; its tree stays in arvore_.
  void ComTela(const char* classe, const std::function<void(pl::TnDMDovodOroza&)>& uso) {
    // Works for any class that is a parameter screen: the driver, the debit screens, the taxes
    // report and the execution wizard are all run through it. Nothing is set in advance, so `uso`
    // has to give every value and also call Executar itself.
    pl::TnComponent* dm = pl::CriarDMNovo(classe);
    // The cast gives null when the class is something else. That is not tested here but after the
    // guard is in place, so that the object is destroyed in this case as well.
    auto* tela = dynamic_cast<pl::TnDMDovodOroza*>(dm);
    struct TFim {
      pl::TnComponent*& dm;
      pl::TnDMDovodOroza* tela;
      pl::TnListaMensagem& arvore;
      ~TFim() {
        // The tree can be read only from a parameter screen, hence the test. If the class was
        // another one, arvore_ keeps the tree of the previous run, and the exception raised
        // further down is what tells the case.
        if (tela) arvore = tela->MsgTreeProprio();
        // Runs for each way out, so `uso` may throw freely: the revert of an unknown configuration
        // raises from inside it, and the case expects that exception after the screen is gone.
        pl::DestruirDMDefinitivo(dm);
      }
    } fim{dm, tela, arvore_};
    // An exception is used here and not an assertion, because an assertion would just end this
    // helper and let the case go on with the old tree. Raised after the guard was built, it still
    // leads to the destruction of the object.
    if (!tela) throw pl::Exception(std::string(classe) + " não é uma tela de parâmetros");
    // The reference is valid during this call alone. Values that are needed later must be copied
    // into variables of the caller, as the taxes report does with its lines, or be checked inside
    // `uso`, as the wizard case does with GetValor.
    uso(*tela);
  }

  // Presses the driver's "REVERTER" for configuration 1 and the competence.
  void Reverter(const std::string& competencia) {
    // The screen and its tree are handled by ComTela, so after this call arvore_ holds the tree of
    // the driver. The messages of the deletion screen started by the button are expected in that
    // tree, for example "Exclusão de Período de Cálculo - 07/2026".
    ComTela("TnMoxDPCalculoAutomatizadoFolha", [&](pl::TnDMDovodOroza& tela) {
      // The form has to exist before GetForm can be asked for a button, so it is created first.
      // The helper Executar needs no form, since it calls the run directly.
      tela.CriarForm();
      tela.Item("pCodigoConfig").SetValue("1");
      // Both a date within the month and a plain month are accepted: "15/07/2026" removes the July
      // periods of both companies, and "07/2026" afterwards finds none left. The period code is
      // not given, so the driver finds it from type and competence.
      tela.Item("pDataInicial").SetValue(competencia);
      // The button asks two questions, and the case must have stored the answers in
      // TnRespostasDialogo before it calls this helper. "Não" to the first question leaves the
      // periods in place. The cloud case presses actReverterProcessoCloud on the same form and
      // expects an exception when that button is not there.
      tela.GetForm().ClicarBotao("actReverterProcesso");
    });
  }

  // "status|text" of a company's step.
  static std::string Status(int empresa, int etapa) {
    // The configuration is fixed at 1, like in the helper that runs the driver. Neither SEQ nor an
    // ordering is part of the query, and the first row is what gets read, so the method suits a
    // case that has one row for a company and step. Company and step are bound as parameters in
    // the order E, T.
    auto ds = pl::ExecutarSQL(
        "SELECT STATUS, TEXTO FROM CALCAUTOETAPAEMP WHERE CODIGOCONFIG = 1 AND CODIGOEMPRESA = :E AND ETAPA = :T",
        pl::VarArrayOf({empresa, etapa}));
    // "-" stands for no row at all, which differs from "0|", the state of a step that was prepared
    // but not reached. The gate case relies on the difference: step 2 of company 1 must read "0|"
    // when the verification of company 2 fails.
    if (ds->IsEmpty()) return "-";
    // A null text becomes an empty string, so a concluded step reads "4|" with nothing after the
    // bar. The cases show the other numbers too: "1|" while processing, "2|" with the text of a
    // warning and "3|" with the text of an error, for example "3|Guia sem layout".
    return ds->Fields(0)->AsString() + "|" + (ds->Fields(1)->IsNull() ? std::string() : ds->Fields(1)->AsString());
  }

  // The lines of the tree that start with `prefixo`, in order.
  std::vector<std::string> Linhas(const std::string& prefixo) const {
    // The method reads arvore_ as the last helper left it and changes nothing. A count of zero is
    // therefore ambiguous until the run is known to have filled the tree, and the cases combine it
    // with a check of a line or of the database.
    std::vector<std::string> r;
    // A std::function is needed because the lambda calls itself by name. It captures itself and
    // the result by reference, which is fine as both live until this method returns; it must not
    // be stored beyond that.
    std::function<void(pl::TnNoMsg)> visitar = [&](pl::TnNoMsg id) {
      // The walk asks for the children of a node, so the node it starts from is not compared
      // itself. Lines at any depth are found, which matters because the messages of a step hang
      // below the lines of its screen.
      for (pl::TnNoMsg f : arvore_.Filhos(id)) {
        // The text is taken by reference and copied only when it matches. The reference holds
        // because nothing adds to the tree during the walk.
        const std::string& t = arvore_.No(f)->Texto;
        // rfind with position 0 can match at the very start alone, so this tests a prefix.
        // "Exclusão de Período" thus does not count a line that begins with "Não Teve Exclusão". A
        // short prefix does match longer lines: "Não Teve Exclusão de Período de Cálculo -
        // 07/2026" also finds the one that goes on with ", pois há competência superior criada."
        if (t.rfind(prefixo, 0) == 0) r.push_back(t);
        // The children are visited right after their parent and before its next sibling, so the
        // result follows the order in which the tree is read from top to bottom. The provision
        // case compares that order: both lines of the 13th salary, then both of the vacation.
        visitar(f);
      }
    };
    // 0 is the number from which the top lines of the tree are reached. An empty tree has no
    // children there and gives an empty vector.
    visitar(0);
    return r;
  }

  // The taxes per company report of the tax-debit module (a reader of the
  // debits that did not write them) for the dates: "company/establishment=
  // value;" of one of its columns ("PIS", "SIND"), rows in its order.
  std::string ImpostosPorEmpresa(pl::TDateTime de, pl::TDateTime ate, const std::string& coluna) {
    // The module is loaded for this one call and may be loaded already by the case itself. Loading
    // it after SetUp can put its own classes in place of test screens registered earlier, so the
    // debits under test should have been made before. The method also replaces arvore_ through
    // ComTela; lines of the earlier run must be read first, as the PIS case does.
    pl::TnModulo registros = pl::CarregarPlugin(pl::JuntoAoPrograma(RECORDSDESK_PLUGIN));
    // The guard is built before the screen, and objects end in reverse order, so the report screen
    // is destroyed inside ComTela before the module that holds its code is unloaded. This also
    // holds when the report raises.
    struct TDescarregar {
      pl::TnModulo m;
      ~TDescarregar() {
        // Single instances made by code of the module are released while that code is still in
        // memory; after the unload their destructors could no longer be called. The debit case has
        // the same guard for the same reason.
        pl::LiberarSingletons();
        if (m) pl::DescarregarPlugin(m);
      }
    } descarregar{registros};
    // Declared outside the lambda because the screen is gone when ComTela returns. The files are
    // read inside, where their names are known, and the lines are evaluated after the module's
    // screen has ended.
    std::vector<std::string> linhas;
    ComTela("TnMoxDPImpostosPorEmpresa", [&](pl::TnDMDovodOroza& t) {
      // The two dates are those of the payroll month, not of the due date. June's PIS of 162,34 is
      // due on 25/07/2025 and yet is found with 01/06/2025 to 30/06/2025, and so are June's union
      // debits, due on 10/07 and 31/07/2025.
      t.Item("pDataInicial").SetAsDate(de);
      t.Item("pDataFinal").SetAsDate(ate);
      // Both demo companies are asked for whatever the case recorded. A company without a value
      // for the column shows by its absence: after the first PIS run the result is "1/1=162,34;",
      // because the 7,50 of company 2 is left open to be gathered and does not count as due yet.
      t.Item("pEmpresas").SetAsString("1;2");
      t.Item("pConsiderarTiposGPS").SetAsString("0");
      t.Item("pConsiderarFGTS_GRRF").SetAsString("1");
      t.Item("pListarTodasEmpresas").SetAsString("0");
      // The run builds the report in memory; the files come from GravarSaidas further down.
      // Settings for the output can therefore still be made between the two.
      t.Executar();
      // Folder and format are global settings, so they have to be set before GravarSaidas and are
      // put back by TearDown. Csv is needed because the code below splits lines at semicolons.
      pl::ConfigSaida().Pasta = pasta_.string();
      pl::ConfigSaida().Formato = pl::TnFormatoSaida::Csv;
      // The lines of all the files go into one vector, and just the very first line is later taken
      // as a header. This fits a report that writes a single file; the header of a second file
      // would be read as a row.
      for (const std::string& a : t.GravarSaidas()) {
        std::ifstream f(a);
        // The lines are passed through Trim before they are stored, which keeps a blank at the end
        // of the header line from spoiling the comparison with a column name. The log helper
        // stores its lines as they are read.
        for (std::string l; std::getline(f, l);) linhas.push_back(pl::Trim(l));
      }
    });
    // A text in brackets is returned instead of raising, so the comparison in the case fails and
    // shows the reason next to the expected value. It also guards the access to the first line
    // just below.
    if (linhas.empty()) return "(nenhum arquivo)";
    const std::vector<std::string> cab = pl::StrToStrArray(linhas[0], ";");
    // The column is looked up by its title, so a case can ask for "PIS" or "SIND" without knowing
    // its place, and new columns do not disturb it. Company and establishment are read by position
    // instead, as the first and third field.
    const auto col = std::find(cab.begin(), cab.end(), coluna);
    // Also returned as text, with the name that was asked for. Without this test the position
    // computed from the end of the vector would lie outside the rows.
    if (col == cab.end()) return "(sem a coluna " + coluna + ")";
    std::string r;
    for (std::size_t i = 1; i < linhas.size(); ++i) {
      const std::vector<std::string> c = pl::StrToStrArray(linhas[i], ";");
      // at() raises on a row that is shorter than the header instead of reading past it. The value
      // is copied as the file writes it, with a decimal comma and without closing zeros: the four
      // union debits of company 1, 100,00 + 30,00 + 150,00 + 22,50, come back as "302,5", and the
      // result is "1/1=302,5;2/2=20;".
      r += c.at(0) + "/" + c.at(2) + "=" + c.at(static_cast<std::size_t>(col - cab.begin())) + ";";
    }
    return r;
  }

  // Chooses which sections the run has and adds the rows that configure them. A section named in
  // the list without its row is a finding: "CALCULO;GPS;SINDICAL" with no extras ends in EAbort
  // and the line about the GPS before any step row is written.
  static void Config(const std::string& passos, const std::vector<std::string>& extras = {}) {
    // The text is put into the statement as it is, so it must not contain a quote. The row of
    // configuration 1 has to exist already. An empty list is allowed, and the profile for partners
    // still asks for sections then: that case expects four lines that start with "É necessário
    // configurar".
    pl::ExecutarSQLDireto("UPDATE CFGCALCAUTOINICIAL SET PASSOSEXECUCAO = '" + passos + "' WHERE CODIGOCONFIG = 1");
    // Run in the given order, each as its own statement. They may be anything the case needs, not
    // just section rows: the July case passes an UPDATE that sets the eSocial events of the
    // calculation.
    for (const std::string& s : extras) pl::ExecutarSQLDireto(s);
  }

  // The step log page run with these filters (or shown as a wizard page
  // when `wizard` is given): the lines of the rows it writes, header first.
  std::vector<std::string> LogEtapas(const std::vector<std::pair<const char*, const char*>>& filtros,
                                     pl::IWizardControl* wizard = nullptr) {
    // This helper works on its own and leaves arvore_ as it is; what it returns are the lines of
    // the files. It reads the rows of CALCAUTOETAPAEMP, so a case fills that table first, by a run
    // or by inserting rows.
    pl::TnComponent* dm = pl::CriarDMNovo("TnMoxDPExibeLogCalculoFolha");
    auto* tela = dynamic_cast<pl::TnDMDovodOroza*>(dm);
    // The same object is asked for a second interface, a cast across and not down. Both pointers
    // refer to dm, so one destruction ends all three views of it.
    auto* pagina = dynamic_cast<pl::IWizardItem*>(dm);
    if (!tela || !pagina) {
      pl::DestruirDMDefinitivo(dm);
      // A plain failure is recorded and an empty vector returned, because a fatal assertion cannot
      // be used in a function that returns a value. Callers that take the first line test for
      // empty before they do so.
      ADD_FAILURE() << "TnMoxDPExibeLogCalculoFolha";
      return {};
    }
    // The form is created before the filters are set, so values that the creation gives to the
    // controls do not overwrite those of the case.
    tela->CriarForm();
    std::vector<std::string> linhas;
    // A try block does here what the guard does in ComTela: the screen is destroyed on either way
    // out. The files are read inside it, and so are the parameters for the extra line, because
    // both need the screen alive.
    try {
      // The filters are set one after another, and an alias that is not listed keeps the default
      // of the screen. The pairs hold plain text: {"pCodConfig", "1"} with {"pSeq", "2"} and
      // {"pStatus", "4"} leaves the single row 1/1/2/4 of the five the case inserted.
      for (const auto& [alias, valor] : filtros) tela->SetControlValues(alias, valor);
      if (wizard) {
        // The control has to be set before the page is shown, because Show takes the configuration
        // just run from it under the name "CodigoCFG".
        pagina->SetControl(wizard);
        // Showing the page stands in for a run: it sets its own filters and lists the rows. The
        // case passes company 2 and status 3 beforehand and expects "pStatus=5 pCodConfig=2
        // pCodigoEmpresa=", so these are replaced. With a wizard that has no configuration, all
        // five rows come back.
        pagina->Show();
      } else {
        // Without a wizard the filters of the case stand, and the page is run like any parameter
        // screen. An inserted configuration 0 in the filters, as in the first sample, selects the
        // rows of every configuration.
        tela->Executar();
      }
      // Set after the run and before the files are written, like in the taxes report. The folder
      // is the one of this case, so the files disappear with it in TearDown.
      pl::ConfigSaida().Pasta = pasta_.string();
      pl::ConfigSaida().Formato = pl::TnFormatoSaida::Csv;
      for (const std::string& a : tela->GravarSaidas()) {
        std::ifstream f(a);
        // The lines keep their order and are not trimmed. The case splits them at semicolons and
        // takes the fields 0, 1, 3 and 4, which give texts such as "1/2/3/3" for configuration,
        // company, sequence and status.
        for (std::string l; std::getline(f, l);) linhas.push_back(l);
      }
      // The filters as they stand after Show are put in front, so the header moves to the second
      // place. The case has to take this line off again before it evaluates the rows, since its
      // own loop skips just one line. They are read here because the screen no longer exists when
      // the helper returns.
      if (wizard) linhas.insert(linhas.begin(), "pStatus=" + tela->Param("pStatus") + " pCodConfig=" +
                                                    tela->Param("pCodConfig") + " pCodigoEmpresa=" +
                                                    tela->Param("pCodigoEmpresa"));
    } catch (...) {
      pl::DestruirDMDefinitivo(dm);
      // A bare throw passes on the original exception with its type, so a case can still tell an
      // EnParam from another error after the screen has been destroyed.
      throw;
    }
    pl::DestruirDMDefinitivo(dm);
    return linhas;
  }
  // Runs step 14 (periodic eSocial events) for July 2025 with these events
  // and DCTFWeb indicator; the tree stays in arvore_.
  void EventosPeriodicos(const std::string& eventos, const std::string& dctf = "0") {
    // The case prepares what the driver would: the mode of the automated run switched on,
    // CodigoConfig set to 1 and IniciarControleEtapas called with a step list such as ";1;14".
    // Without that there is no control that says which companies may go on. This helper then runs
    // just the screen of the step, several times in one case.
    pl::TnComponent* dm = pl::CriarDMNovo("TnMoxDPGeracaoEventosPeriodicosCalcAutoFolha");
    auto* tela = dynamic_cast<pl::TnDMDovodOroza*>(dm);
    ASSERT_NE(tela, nullptr);
    // A new tree for each run, since the screen writes straight into arvore_ and would otherwise
    // add to the lines of the run before. The counts in the case, such as one line for the closing
    // of company 1, refer to the last call alone.
    arvore_ = pl::TnListaMensagem();
    // Whatever is raised in here, the screen is destroyed before the exception goes on. The last
    // part of the case needs this: it expects an exception for an indicator "x" and then checks
    // that no transaction is open.
    try {
      tela->CriarForm();
      tela->SetMsgTreeExibir(true);
      // The screen gets a pointer to the member, so its messages are in arvore_ at once and
      // survive an exception without being copied. In return the member must outlive the screen,
      // which it does, as the screen ends in this helper.
      tela->SetMsgTreeLista(&arvore_);
      // Group 1 is given and the company list stays empty on the next line, so the companies come
      // from the group. Both demo companies are then candidates, and the case expects a line for
      // company 2 telling that it does not meet the phase-in.
      tela->SetControlValues("pCodigoGrupoProc", "1");
      tela->SetControlValues("pEmpresas", "");
      // A full date is given for the competence, the first of July 2025. The rows of the case fit
      // it: payment, remuneration and the closing all carry that month.
      tela->SetControlValues("pCompet", "01/07/2025");
      // The codes are given without "S-" and separated by semicolons, as in "1200;1210;1299". A
      // code that is no periodic event of this step, such as "1202", gives the title line alone:
      // no generator is run, and the step still ends as concluded.
      tela->SetControlValues("pEventos", eventos);
      // The default "0" ends up as TRANSDCTFWEB = 'N' in the closing that the case looks for. The
      // value is text here, so a case can pass "x" to see that the step stops.
      tela->SetControlValues("pTransDCTFWeb", dctf);
      tela->SetControlValues("CodigoConfig", "1");
      tela->SetControlValues("pCodigoTipoCalculo", "1");
      // Profile 2 is the monthly one. It is fixed, like type 1 above, because the cases vary the
      // events and the indicator but not the kind of payroll.
      tela->SetControlValues("pPerfilCalculo", "2");
      // Runs for companies that the control lets through. After company 1 has been given an error
      // in the verification step, the same call is expected to write no "Eventos" line and to hand
      // nobody to the generator.
      tela->Executar();
    } catch (...) {
      // This is the path of an exception, and the call after the block is the normal one; just one
      // of the two is reached, so the screen is destroyed once.
      pl::DestruirDMDefinitivo(dm);
      throw;
    }
    pl::DestruirDMDefinitivo(dm);
  }
  // Runs the period deletion for July 2026 of type 1 (group 1); the tree
  // stays in arvore_.
  void ExcluirPeriodos(const std::string& contabil = "0") {
    // The values are fixed on July 2026, a month the demo rows do not use, so a case inserts its
    // own periods, with code 50 for July and 51 for August of company 2. The helper asks nothing
    // and answers nothing: outside the cloud mode the case must have stored the two answers
    // beforehand.
    pl::TnComponent* dm = pl::CriarDMNovo("TnMoxDPExcluirPeriodoCalculoAutomatico");
    auto* tela = dynamic_cast<pl::TnDMDovodOroza*>(dm);
    ASSERT_NE(tela, nullptr);
    // Emptied here so that lines of an earlier deletion are not counted. The case checks this with
    // zero: after "Não" to the second question no line may start with "Exclusão de Período".
    arvore_ = pl::TnListaMensagem();
    try {
      tela->CriarForm();
      tela->SetMsgTreeExibir(true);
      // Because the tree is written directly, a run that fails half way still leaves its lines
      // here, next to the exception that the case catches.
      tela->SetMsgTreeLista(&arvore_);
      tela->SetControlValues("pCodigoTipoCalc", "1");
      // A day in the middle of the month is given on purpose of the check: the periods carry
      // 01/07/2026 as their competence, and they must be found all the same. The lines of the tree
      // show the month as "07/2026".
      tela->SetControlValues("pCompetencia", "15/07/2026");
      // The group decides the companies, as the list is empty. Both are treated in one call, with
      // different results: company 1 loses its period, while company 2 keeps its July one because
      // an August period already exists.
      tela->SetControlValues("pCodigoGrupoProc", "1");
      tela->SetControlValues("pEmpresas", "");
      // "1" also clears the accounting entries, which the tree shows with the line "Contabilização
      // - Limpeza dos Lançamentos Contábeis". With the default "0" the case does not look for that
      // line.
      tela->SetControlValues("pIntegracaoContabil", contabil);
      // One run is one unit: when the removal for company 2 raises, the period of company 1 must
      // be there again afterwards. The exception that arrives reads "Error Message: falha ao
      // excluir", so the screen puts words in front of the original text.
      tela->Executar();
    } catch (...) {
      pl::DestruirDMDefinitivo(dm);
      // The original exception is passed on, since the case compares its text. The shown order,
      // destroy first and then throw, leaves no screen behind for the next call.
      throw;
    }
    pl::DestruirDMDefinitivo(dm);
  }
  // Company and period code together name one period, so the count is 0 or 1 in the cases, and
  // some add up two companies and compare with 2 or 0. Period 2 is used to prove that June stays
  // when July is removed.
  static int Periodos(int empresa, int codigo) {
    return pl::ExecutarSQL("SELECT COUNT(*) FROM PERIODOCALCULO WHERE CODIGOEMPRESA = :E AND CODIGOPERCALCULO = :P",
                           pl::VarArrayOf({empresa, codigo}))
        ->Fields(0)
        ->AsInteger();
  }
  // Runs the period creation for the companies (10 to 13 by default); the
  // tree stays in arvore_.
  void CriarPeriodos(const std::string& tipo, const std::string& compet, const std::string& pagamento = "",
                     const std::string& empresas = "10..13") {
    // Used with companies the case has inserted itself, each with an establishment. When the
    // statuses are to be checked, the case also prepares the step control with ";2;9" before the
    // first call; without it the messages of the tree and the periods remain as evidence.
    pl::TnComponent* dm = pl::CriarDMNovo("TnMoxDPCriarPeriodoCalculoAutomatico");
    auto* tela = dynamic_cast<pl::TnDMDovodOroza*>(dm);
    ASSERT_NE(tela, nullptr);
    // A new tree for each call. One case creates April twice for company 14 and counts "Já Existe
    // Período de Cálculo Criado! - 04/2024." once, which would not work if the lines of earlier
    // calls stayed.
    arvore_ = pl::TnListaMensagem();
    // Refused input is a normal result here: "13/2030" as a month or "x" as a type raises EnParam.
    // The case catches it, so the screen must be destroyed before the exception leaves this
    // helper.
    try {
      tela->CriarForm();
      tela->SetMsgTreeExibir(true);
      tela->SetMsgTreeLista(&arvore_);
      // The type decides how the code of the new period is found. For type 1 company 13, whose
      // highest code is 9, gets 10 and company 10 gets 1; for type 8 both get 11, one above the
      // highest of the selected companies.
      tela->SetControlValues("pCodigoTipoCalc", tipo);
      // The competence asked for is not always the one that is created. With MESCOMPETADIANTAMENTO
      // at 1, an advance asked for in 03/2024 gets the period 01/04/2024 to 30/04/2024, still paid
      // on 20/03/2024.
      tela->SetControlValues("pCompetencia", compet);
      // Group 0 leaves the choice to the typed list, which the cases need because companies 10 to
      // 14 are not put into a group. The other two helpers do the opposite and give group 1 with
      // an empty list.
      tela->SetControlValues("pCodigoGrupoProc", "0");
      // A range such as "10..13" and a list such as "10;11" are both understood. A code that does
      // not exist stops the run before anything is written: "10;77" is refused with "Empresa(s)
      // não cadastrada(s): 77." and company 10 gets no period either.
      tela->SetControlValues("pEmpresas", empresas);
      tela->SetControlValues("pCodigoConfig", "1");
      // An empty date lets the screen work it out. For July 2030 the fifth working day of August
      // is Tuesday the 6th: Thursday 1, Friday 2, Saturday 3, Monday 5, Tuesday 6. A company that
      // pays within the month gets 31/07/2030 instead. A date that does not exist, such as
      // 31/02/2030, is refused.
      tela->SetControlValues("pDataPagamento", pagamento);
      // Companies are treated one by one, so one call can end differently for each: of 10 to 13,
      // two get a period, one is told that the month before is not there and one that the period
      // exists. A failing copy of the holiday table stops the call, and then no period is written.
      tela->Executar();
    } catch (...) {
      pl::DestruirDMDefinitivo(dm);
      // Type and text of the exception are kept, as the cases look for EnParam and for parts of
      // its message. Whether rows were written is checked afterwards through PeriodosCriados.
      throw;
    }
    pl::DestruirDMDefinitivo(dm);
  }
  // "code|competence|first|last|payment" of the company's periods of a type.
  static std::vector<std::string> PeriodosCriados(int empresa, int tipo) {
    // Ordered by competence, so that back() in the cases is the period of the latest month and not
    // the one created last. Periods that the case inserted itself are listed too, which is why
    // company 11 is expected to have one entry, its old one from May.
    auto ds = pl::ExecutarSQL(
        "SELECT CODIGOPERCALCULO, COMPET, DATAINICIALFOLHA, DATAFINALFOLHA, DATAPGTO FROM PERIODOCALCULO "
        "WHERE CODIGOEMPRESA = :E AND CODIGOTIPOCALC = :T ORDER BY COMPET",
        pl::VarArrayOf({empresa, tipo}));
    std::vector<std::string> r;
    // A null date becomes "-", because rows inserted by the cases carry no first, last or payment
    // date. The fixed format makes the texts the same on both databases.
    auto d = [](const pl::TField* f) { return f->IsNull() ? std::string("-") : pl::FormatDateTime("dd/mm/yyyy", f->AsDateTime()); };
    // One text per period, so a whole row is compared at once.
    // "10|01/07/2030|01/07/2030|31/07/2030|31/07/2030" reads: code 10, competence July, first and
    // last day of the payroll, and payment on the last day of the month.
    for (ds->First(); !ds->Eof(); ds->Next())
      r.push_back(ds->Fields(0)->AsString() + "|" + d(ds->Fields(1)) + "|" + d(ds->Fields(2)) + "|" + d(ds->Fields(3)) +
                  "|" + d(ds->Fields(4)));
    return r;
  }
  // Declared first, so it is destroyed last: members end in reverse order, after TearDown has
  // already run. The database is therefore still there while the plug-in and the controls are
  // being released. It is null when the case was skipped.
  std::unique_ptr<pl::TBancoTeste> banco_;
  // Null until the load in SetUp has succeeded, which TearDown uses to decide whether there is
  // something to unload. Modules that a case or the taxes report loads in addition have guards of
  // their own and are not kept here.
  pl::TnModulo modulo_ = nullptr;
  // Holds the output folder of this one case. It serves as the configured folder of the run, as
  // the target of the Csv files and as the parent of "nao-existe" in the case about a folder that
  // cannot be created.
  fs::path pasta_;
  // A copy and not a reference, since the helpers change the global settings themselves and the
  // old values have to survive that.
  pl::TnConfigSaida saida_;
  // One id per registration, so a class name that was registered twice has two entries. Helpers
  // and cases append to it; TearDown goes through the list from the front.
  std::vector<std::uint64_t> registros_;
  // Filled in two ways. Executar and ComTela copy the tree of the screen when it ends, while the
  // helpers for events, deletion and creation empty it and let the screen write into it. Either
  // way it holds the last run, and Linhas and TemTipo read from it.
  pl::TnListaMensagem arvore_;
};

// The cases pick rows by index, for example 0 for the GPS, 2 for the union step and 4 for
// accounting, so a new row belongs at the end. The values return in the hand-over checks:
// RECINDIVIDUAL 0 and COMPVALORPRODUTORRURAL 1 as pGPSRecebIndiv=0 and pCompProdRural=1, and
// posting day 31 as 30/06/2025. All rows belong to configuration 1, which must exist before they
// are inserted.
inline const std::vector<std::string> kTodasSecoes = {
    "INSERT INTO CFGCALCAUTOGPS (CODIGOCONFIG, RECINDIVIDUAL, COMPVALORPRODUTORRURAL) VALUES (1, 0, 1)",
    "INSERT INTO CFGCALCAUTOGUIASFEDERAIS (CODIGOCONFIG, PROCESSARIRRF, CODIGOIMPOSTOPIS, VARIACAOIMPOSTOPIS) "
    "VALUES (1, '1', '8301', '1')",
    "INSERT INTO CFGCALCAUTOSINDICAL (CODIGOCONFIG, TIPOGRCS) VALUES (1, '1')",
    "INSERT INTO CFGCALCAUTOSEFIP (CODIGOCONFIG, GERARARQSEPARADOSEFIP, MODALIDADEARQUIVO, FPAS) "
    "VALUES (1, 1, '1', '515')",
    "INSERT INTO CFGCALCAUTOGERCONTABEIS (CODIGOCONFIG, REGRADATALANCAMENTO, DIAMESLANCAMENTO, "
    "UTILIZACONTABILIZACAO, CALCULOPROVISOES, TIPOCONTABILIZACAO) VALUES (1, 2, 31, 1, '1;2', '1')",
    "INSERT INTO CFGCALCAUTOHOLERITE (CODIGOCONFIG) VALUES (1)",
};
// The items the salary export screen receives.
inline const std::vector<const char*> kItensExportSal = {
    "CodigoEmpresa", "CodigoEstab", "CodigoOutEmpEmp", "AgenciaOutraEmpresa", "NumeroContaOutraEmpresa",
    "AgenciaFunc", "PastaArq", "CodigoBanco", "Banco", "AgenciaEmpresa", "NumeroConta1", "NumeroSeqArq", "pExportHolerit", "pTipoEventoOutros", "SalarioProfessor",
    "pDetPlanoSaude", "TipoOperacao", "QualBanco", "IgnoraBanco", "PensaoJud", "pTipoContaExp", "DataGerac",
    "DataPgto", "pDataDisponivel", "DataInicial", "DataFinal", "pValorLiqDe", "pValorLiqAte", "pImprimirRel",
    "GerarVlr", "CodigoPerCalc", "pEmpresasGerar", "Funcs", "Organs", "CodigoOutEmp", "CodigoSind", "CodigoTipoContr", "Tercs",
    "RPAs", "Estabs"};
// Names the seven sections for Config. CALCULO needs no row in kTodasSecoes, as the demo rows
// already configure it; the other six each have one there, so the two are used together. With a
// name here and no row there, the run would stop with a finding about the configuration.
inline const char* kPassosTodos = "CALCULO;GPS;GUIASFED;SINDICAL;SEFIP;GERCONTABEIS;HOLERITE";

// The argument becomes the suite name in each TEST_F, so a Firebird and a PostgreSQL fixture can
// both use the macro in one program. It must derive from CasosCalculoAutomatizado and define Tipo.
// Lines are joined before comments are removed, so every line but the last needs its backslash,
// and comments in the body must have the closed form: one that runs to the end of the line would
// swallow the rest. The cases share no rows, as SetUp gives each its own database.
#define CASOS_CALCULO_AUTOMATIZADO(Fixture)                                                                      \
  TEST_F(Fixture, DemoConfigurationCalculatesJuneAndLeavesTheStepsConcluded) {                                   \
    Executar();                                                                                                  \
    for (int empresa : {1, 2}) {                                                                                 \
      SCOPED_TRACE("empresa " + std::to_string(empresa));                                                        \
      for (int etapa : {1, 9, 3}) EXPECT_EQ(Status(empresa, etapa), "4|") << "etapa " << etapa;                  \
      /* June's period exists already: the creation step warns and the run goes on */                            \
      EXPECT_EQ(Status(empresa, 2), "2|Já Existe Período de Cálculo Criado! - 06/2025.");                        \
      EXPECT_GT(pl::ExecutarSQL("SELECT COUNT(*) FROM FUNCPERCALCULO WHERE CODIGOEMPRESA = :E AND "              \
                                "CODIGOPERCALCULO = 2",                                                          \
                                pl::Variant(empresa))                                                            \
                    ->Fields(0)                                                                                  \
                    ->AsInteger(),                                                                               \
                0);                                                                                              \
    }                                                                                                            \
    EXPECT_EQ(pl::PegarValorExternalVar("gCodigoPerCalculo"), "2");                                              \
    EXPECT_FALSE(pl::EhCalcAutoFolha());                                                                         \
  }                                                                                                              \
                                                                                                                 \
  TEST_F(Fixture, InitialVerificationErrorStopsEveryLaterProcedure) {                                            \
    pl::ExecutarSQLDireto("UPDATE CFGEMPRESAMOX SET IMPESOCIAL = '1' WHERE CODIGOEMPRESA = 2");                  \
    Executar();                                                                                                  \
    EXPECT_EQ(Status(2, 1), "3|Empresa sendo importada do Portal do eSocial");                                   \
    EXPECT_EQ(Status(1, 1), "4|");                                                                               \
    EXPECT_EQ(Status(1, 2), "0|");                                                                               \
    EXPECT_EQ(pl::ExecutarSQL("SELECT COUNT(*) FROM FUNCPERCALCULO")->Fields(0)->AsInteger(), 0);                \
    EXPECT_EQ(Linhas("Empresa sendo importada").size(), 1u);                                                     \
  }                                                                                                              \
                                                                                                                 \
  TEST_F(Fixture, WarningsOfTheVerificationLetEveryProcedureRun) {                                               \
    Config(kPassosTodos, kTodasSecoes);                                                                          \
    SubstituirRelatorios();                                                                                      \
    SubstituirContabilizacao();                                                                                  \
    Substituir("TnMoxDPVerificacaoInicialAutomacao",                                                             \
               {"CodigoEmpresa", "CodigoEstab", "CodigoGrupoProc", "Funcs", "DataInicial", "TipoGPS1",           \
                "CodigoPerCalculo", "PerfilCalculo", "CodigoConfig", "pPastaArq", "pPassosExecucao"},            \
               [](TnTelaEtapaTeste&) {                                                                           \
                 auto& c = pl::ControleCalcAutoEtapaEmp();                                                       \
                 c.AtualizarStatusEtapaConfig(1, pl::tPreCheck, pl::tsecaConcluidoAdvertencia, "atenção");       \
                 c.AtualizarStatusEtapaConfigEmpresasSemRestricoes(pl::tPreCheck, pl::tsecaConcluido);           \
               });                                                                                               \
    Executar();                                                                                                  \
    EXPECT_EQ(Status(1, 1), "2|atenção");                                                                        \
    EXPECT_EQ(Status(2, 1), "4|");                                                                               \
    EXPECT_EQ(Status(1, 8), "4|");                                                                               \
    EXPECT_EQ(Status(2, 10), "4|");                                                                              \
    EXPECT_EQ(Linhas("TnMoxDPGeraRRCalcAutomatizado (substituto)").size(), 11u);                                 \
  }                                                                                                              \
                                                                                                                 \
  TEST_F(Fixture, FailingSefipEndsTheRunNamingItsProcedure) {                                                    \
    Config("CALCULO;SEFIP;GERCONTABEIS",                                                                         \
           {"INSERT INTO CFGCALCAUTOSEFIP (CODIGOCONFIG, GERARARQSEPARADOSEFIP) VALUES (1, 0)",                  \
            "INSERT INTO CFGCALCAUTOGERCONTABEIS (CODIGOCONFIG, UTILIZACONTABILIZACAO) VALUES (1, 1)"});         \
    Substituir(                                                                                                  \
        "TnmoxDPSefip",                                                                                          \
        {"Compet",          "TipoArq1",     "pCodigoImposto",      "pVariacaoImposto", "ModalidadeArquivo",      \
         "RecolFGTS",       "DataVctoGFIP", "DataRecolGFIP",       "TipoGPS1",         "DataRecolGPS",           \
         "CodigoGrupoProc", "Empresas",     "pGerarProdutorRural", "Organograma",      "CodigoFPAS",             \
         "BuscarPorteEmp",  "RespArq",      "PessoaContato",       "PastaArq",         "pGerarArqSeparado",      \
         "CodigoConfig"},                                                                                        \
        [](TnTelaEtapaTeste&) { throw pl::Exception("Arquivo recusado"); });                                     \
    try {                                                                                                        \
      Executar();                                                                                                \
      ADD_FAILURE() << "no error";                                                                               \
    } catch (const pl::Exception& e) {                                                                           \
      EXPECT_EQ(std::string(e.what()),                                                                           \
                "Ocorreu um erro na Etapa: ExecutarGeracaoSEFIP. Erro: Arquivo recusado. Stack");                \
    }                                                                                                            \
    EXPECT_FALSE(pl::EhCalcAutoFolha());                                                                         \
    EXPECT_EQ(Status(1, 10), "0|");                                                                              \
    EXPECT_EQ(Linhas("TnmoxDPContabilizacao").size(), 0u);                                                       \
    /* the control was finished: outside a run every company may go on */                                        \
    EXPECT_TRUE(pl::ControleCalcAutoEtapaEmp().PodeIrProximaEtapaCalcAuto(99, pl::tArquivoSefip));               \
  }                                                                                                              \
                                                                                                                 \
  TEST_F(Fixture, SefipStepOfOneFileIsTheGroupsNotTheTypedCompany) {                                             \
    /* group 3 holds company 2; the configuration also names company 1 */                                        \
    pl::ExecutarSQLDireto("INSERT INTO GRUPOEMPRESA (CODIGOGRUPOPROC, CODIGOEMPRESAPROC) VALUES (3, 2)");        \
    pl::ExecutarSQLDireto("UPDATE CFGCALCAUTOINICIAL SET CODIGOGRUPOPROC = 3, CODIGOEMPRESACFG = '1'");          \
    Config("CALCULO;SEFIP",                                                                                      \
           {"INSERT INTO CFGCALCAUTOSEFIP (CODIGOCONFIG, GERARARQSEPARADOSEFIP) VALUES (1, 0)"});                \
    std::vector<std::vector<int>> selecoes;                                                                      \
    Substituir(                                                                                                  \
        "TnmoxDPSefip",                                                                                          \
        {"Compet",          "TipoArq1",     "pCodigoImposto",      "pVariacaoImposto", "ModalidadeArquivo",      \
         "RecolFGTS",       "DataVctoGFIP", "DataRecolGFIP",       "TipoGPS1",         "DataRecolGPS",           \
         "CodigoGrupoProc", "Empresas",     "pGerarProdutorRural", "Organograma",      "CodigoFPAS",             \
         "BuscarPorteEmp",  "RespArq",      "PessoaContato",       "PastaArq",         "pGerarArqSeparado",      \
         "CodigoConfig"},                                                                                        \
        [&](TnTelaEtapaTeste& t) {                                                                               \
          TSefipSelecaoTeste sefip;                                                                              \
          selecoes.push_back(                                                                                    \
              sefip.Selecionadas(pl::StrToIntDef(t.Param("CodigoGrupoProc"), 0), t.Param("Empresas")));          \
        });                                                                                                      \
    Executar();                                                                                                  \
    EXPECT_EQ(selecoes, std::vector<std::vector<int>>{{2}});                                                     \
  }                                                                                                              \
                                                                                                                 \
  TEST_F(Fixture, EveryStepScreenReceivesItsValues) {                                                            \
    Config(kPassosTodos, kTodasSecoes);                                                                          \
    SubstituirRelatorios();                                                                                      \
    SubstituirContabilizacao();                                                                                  \
    SubstituirDebitos();                                                                                         \
    Executar("06/2025");                                                                                         \
    const auto gps = Linhas("TnmoxDPCalculoGPS (teste)");                                                        \
    ASSERT_EQ(gps.size(), 1u);                                                                                   \
    EXPECT_NE(gps[0].find("pTipoGPS1=1;3;4;11; pGPSRecebIndiv=0; pCompProdRural=1"), std::string::npos)          \
        << gps[0];                                                                                               \
    const auto sefip = Linhas("TnmoxDPSefip (substituto)");                                                      \
    ASSERT_EQ(sefip.size(), 2u);                                                                                 \
    for (int i = 0; i < 2; ++i) {                                                                                \
      EXPECT_NE(sefip[i].find("CodigoGrupoProc=; Empresas=" + std::to_string(i + 1) + ";"),                      \
                std::string::npos)                                                                               \
          << sefip[i];                                                                                           \
      /* 07/07/2025 is a Monday; 20/07/2025 a Sunday: back to Friday 18/07 */                                    \
      EXPECT_NE(sefip[i].find("ModalidadeArquivo=1; RecolFGTS=1; DataVctoGFIP=07/07/2025; "                      \
                              "DataRecolGFIP=07/07/2025; TipoGPS1=1; DataRecolGPS=18/07/2025"),                  \
                std::string::npos)                                                                               \
          << sefip[i];                                                                                           \
      EXPECT_NE(sefip[i].find("pGerarArqSeparado=1"), std::string::npos);                                        \
    }                                                                                                            \
    /* the provision screens of each company, 13th-salary ones first, */                                         \
    /* record June's provisions of both companies                      */                                        \
    std::vector<std::string> ordem;                                                                              \
    for (const auto& l : Linhas("Gerações Contábeis - Cálculo da Provisão de ")) ordem.push_back(l);             \
    EXPECT_EQ(ordem, (std::vector<std::string>{"Gerações Contábeis - Cálculo da Provisão de 13o.",               \
                                               "Gerações Contábeis - Cálculo da Provisão de 13o.",               \
                                               "Gerações Contábeis - Cálculo da Provisão de Férias",             \
                                               "Gerações Contábeis - Cálculo da Provisão de Férias"}));          \
    for (const char* tabela : {"PROVISAO13", "PROVISAOFERIASEMDIAS"})                                            \
      for (int empresa : {1, 2})                                                                                 \
        EXPECT_GT(pl::ExecutarSQL(std::string("SELECT COUNT(*) FROM ") + tabela +                                \
                                      " WHERE CODIGOEMPRESA = :E AND COMPET = DATE '2025-06-01'",                \
                                  pl::Variant(empresa))                                                          \
                      ->Fields(0)                                                                                \
                      ->AsInteger(),                                                                             \
                  0)                                                                                             \
            << tabela << " " << empresa;                                                                         \
    const auto ctb = Linhas("TnmoxDPContabilizacao (teste)");                                                    \
    ASSERT_EQ(ctb.size(), 1u);                                                                                   \
    /* the base company and period (last base row), day 31 of a 30-day month */                                  \
    EXPECT_NE(ctb[0].find("CodigoEmpresa=2; EmpresaAtiva=2; CodigoPerCalculo=2; DataInicial=01/06/2025; "        \
                          "DataFinal=30/06/2025; Compet=01/06/2025; DataLcto=30/06/2025; TipoCtb=1"),            \
              std::string::npos)                                                                                 \
        << ctb[0];                                                                                               \
    EXPECT_EQ(Linhas("TnMoxDPCalculoIRRFTercOutEmp (teste)").size(), 1u);                                        \
    EXPECT_EQ(Linhas("TnmoxDPCalculoPIS (teste)").size(), 1u);                                                   \
    /* union report in procedure 15 and again in 18 */                                                           \
    EXPECT_EQ(                                                                                                   \
        Linhas("TnMoxDPGeraRRCalcAutomatizado (substituto) recebeu: pCodigoConfig=1; pEtapa=13;").size(),        \
        2u);                                                                                                     \
    for (int etapa : {4, 5, 6, 7, 8, 10, 11, 12, 13, 16})                                                        \
      EXPECT_EQ(Status(1, etapa), "4|") << "etapa " << etapa;                                                    \
  }                                                                                                              \
                                                                                                                 \
  TEST_F(Fixture, FailedReportIsRecordedAsFailed) {                                                              \
    Config("CALCULO;GPS", {kTodasSecoes[0]});                                                                    \
    Substituir("TnMoxDPGeraRRCalcAutomatizado", {"pCodigoConfig", "pEtapa", "pCompet", "pCodigoTipoCalc"},       \
               [](TnTelaEtapaTeste& t) {                                                                         \
                 if (t.Param("pEtapa") == "11") throw pl::Exception("Guia sem layout");                          \
               });                                                                                               \
    EXPECT_THROW(Executar(), pl::Exception);                                                                     \
    for (int empresa : {1, 2}) EXPECT_EQ(Status(empresa, 11), "3|Guia sem layout");                              \
  }                                                                                                              \
                                                                                                                 \
  /* The GPS step runs the company GPS debit generation of each company:  */                                     \
  /* concluded only where June's debits were recorded; the PIS step, with */                                     \
  /* nothing calculated, a warning; the union step, whose tax code the     */                                    \
  /* demo lacks, an error, never concluded.                                */                                    \
  TEST_F(Fixture, DebitStepsConcludeOnlyTheCompaniesWhoseDebitsWereRecorded) {                                   \
    Config("CALCULO;GPS;GUIASFED;SINDICAL", {kTodasSecoes[0], kTodasSecoes[1], kTodasSecoes[2]});                \
    SubstituirRelatorios();                                                                                      \
    /* the debit generations are the tax-debit module's, as in the host */                                       \
    pl::TnModulo registros = pl::CarregarPlugin(pl::JuntoAoPrograma(RECORDSDESK_PLUGIN));                        \
    struct TDescarregar {                                                                                        \
      pl::TnModulo m;                                                                                            \
      ~TDescarregar() {                                                                                          \
        /* the generation's single instances go before the code that made them */                                \
        pl::LiberarSingletons();                                                                                 \
        if (m) pl::DescarregarPlugin(m);                                                                         \
      }                                                                                                          \
    } descarregar{registros};                                                                                    \
    Executar();                                                                                                  \
    /* June's GPS debits: one establishment of company 1, two of company 2 */                                    \
    const std::vector<int> esperados = {1, 2};                                                                   \
    for (int empresa : {1, 2}) {                                                                                 \
      const int debitos = pl::ExecutarSQL(                                                                       \
                              "SELECT COUNT(*) FROM DEBITOGPS WHERE CODIGOEMPRESA = :E AND "                     \
                              "DATALCTOCTR BETWEEN DATE '2025-06-01' AND DATE '2025-06-30'",                     \
                              pl::Variant(empresa))                                                              \
                              ->Fields(0)                                                                        \
                              ->AsInteger();                                                                     \
      EXPECT_EQ(debitos, esperados[empresa - 1]) << empresa;                                                     \
      EXPECT_EQ(Status(empresa, 4), "4|") << empresa;                                                            \
      EXPECT_EQ(Linhas("Empresa " + std::to_string(empresa) + ": " + std::to_string(debitos) +                   \
                       " débito(s) GPS gravado(s).")                                                             \
                    .size(),                                                                                     \
                1u);                                                                                             \
      /* the demo's payroll calculates no PIS: concluded with a warning */                                       \
      EXPECT_EQ(Status(empresa, 6),                                                                              \
                "2|Nenhum débito de PIS gravado no período: a folha não calculou PIS a recolher.");              \
      EXPECT_EQ(Status(empresa, 7),                                                                              \
                "3|Imposto 9995 (Contribuição Sindical) não cadastrado no grupo de impostos 4.03: o débito " \
                "sindical não pode ser gravado.");                                                               \
      /* the IRRF of third parties and other companies: nothing withheld, concluded */                           \
      EXPECT_EQ(Status(empresa, 5), "4|") << empresa;                                                            \
    }                                                                                                            \
    EXPECT_EQ(Linhas("Geração IRRF Terceiros/Outras Empresas").size(), 1u);                                      \
    EXPECT_EQ(Linhas("IRRF Terceiros: nenhum débito gravado").size(), 2u);                                       \
    EXPECT_TRUE(arvore_.TemTipo(pl::ntMsgErro)); /* the host ends such a run non-zero */                         \
    /* a period without payroll: no debit, a warning per company; a period */                                    \
    /* the generation refuses: its reason, as an error, per company        */                                    \
    for (const auto& [mes, texto] : std::vector<std::pair<std::string, std::string>>{                            \
             {"01/2026", "Nenhum débito GPS gravado no período."},                                               \
             {"01/2020", "Existem cálculos ou Períodos superiores a data: 31/01/2020"}}) {                       \
      ComTela("TnmoxDPCalculoGPS", [&](pl::TnDMDovodOroza& t) {                                                  \
        t.SetControlValues("pDataInicial", "01/" + mes + " 00:00:00");                                           \
        t.SetControlValues("pDataFinal", "31/" + mes + " 00:00:00");                                             \
        t.SetControlValues("pTipoGPS1", "1;3;4;11");                                                             \
        t.SetControlValues("pCodigoEmpresa", "1;2");                                                             \
        t.Executar();                                                                                            \
      });                                                                                                        \
      for (int empresa : {1, 2})                                                                                 \
        EXPECT_EQ(Linhas("Empresa " + std::to_string(empresa) + ": " + texto).size(), 1u) << mes;                \
      EXPECT_EQ(arvore_.TemTipo(pl::ntMsgErro), mes == "01/2020") << mes;                                        \
    }                                                                                                            \
  }                                                                                                              \
                                                                                                                 \
  TEST_F(Fixture, PisStepRecordsThePayrollPisPerEstablishmentDueOnThe25th) {                                     \
    const int junho2 = pl::ExecutarSQL(                                                                          \
                           "SELECT MIN(CODIGOPERCALCULO) FROM PERIODOCALCULO WHERE CODIGOEMPRESA = 2 "           \
                           "AND CODIGOTIPOCALC = 1 AND COMPET = DATE '2025-06-01'")                              \
                           ->Fields(0)                                                                           \
                           ->AsInteger();                                                                        \
    ASSERT_GT(junho2, 0);                                                                                        \
    pl::ExecutarSQLDireto("DELETE FROM IMPOSTOCALCULO");                                                         \
    /* the PIS code in the PIS tax group, as the taxes per company report reads it */                            \
    pl::ExecutarSQLDireto(                                                                                       \
        "INSERT INTO IMPOSTO (CODIGOIMPOSTO, VARIACAOIMPOSTO, DESCRIMPOSTO, CODIGOGRUPOIMPOSTO) "                \
        "VALUES (8301, 1, 'PIS sobre a folha de pagamento', '1.06')");                                           \
    /* company 1, establishment 1: 150.00 + 12.34 on bases 15,000.00 + 1,234.00 (13th); */                       \
    /* company 2, establishment 2: 7.50, below the DARF minimum */                                               \
    for (const std::string& v : {std::string("1, 2, 1, 1, 1, 15000.00, 0, 150.00, 0"),                           \
                                 std::string("1, 2, 2, 1, 1, 0, 1234.00, 0, 12.34"),                             \
                                 "2, " + std::to_string(junho2) + ", 1, 1, 2, 750.00, 0, 7.50, 0"})              \
      pl::ExecutarSQLDireto(                                                                                     \
          "INSERT INTO IMPOSTOCALCULO (CODIGOEMPRESA, CODIGOPERCALCULO, CODIGOFUNCCONTR, SEQ, "                  \
          "CODIGOESTAB, BASEPISNORM, BASEPIS13, VALORPISNORM, VALORPIS13) VALUES (" +                            \
          v + ")");                                                                                              \
    auto rodar = [&](const std::string& mes, const std::string& imposto) {                                       \
      ComTela("TnmoxDPCalculoPIS", [&](pl::TnDMDovodOroza& t) {                                                  \
        t.SetControlValues("pDataInicial", "01/" + mes + " 00:00:00");                                           \
        t.SetControlValues("pDataFinal", (mes == "06/2025" ? "30/" : "31/") + mes + " 00:00:00");                \
        t.SetControlValues("Empresas", "1;2");                                                                   \
        t.SetControlValues("pCodigoImposto", imposto);                                                           \
        t.SetControlValues("pVariacaoImposto", "1");                                                             \
        t.Executar();                                                                                            \
      });                                                                                                        \
    };                                                                                                           \
    auto debitos = [] {                                                                                          \
      std::string r;                                                                                             \
      auto ds = pl::ExecutarSQL(                                                                                 \
          "SELECT CODIGOEMPRESA, CODIGOESTAB, CODIGOIMPOSTO, VALORDEBITO, BASECALCULO, "                         \
          "DATAVENCIMENTO, FORMADEBITO, SITUACAODEBITO FROM DEBITOFEDERAL WHERE "                                \
          "CHAVEORIGEM = 'MOX-PIS' ORDER BY CODIGOEMPRESA, CHAVEDEBITOFED");                                     \
      for (ds->First(); !ds->Eof(); ds->Next())                                                                  \
        r += ds->Fields(0)->AsString() + "/" + ds->Fields(1)->AsString() + " " + ds->Fields(2)->AsString() +     \
             " " + pl::FormatFloat("0.00", ds->Fields(3)->AsFloat()) + " " +                                     \
             pl::FormatFloat("0.00", ds->Fields(4)->AsFloat()) + " " +                                           \
             pl::FormatDateTime("dd/mm/yyyy", ds->Fields(5)->AsDateTime()) + " " +                               \
             ds->Fields(6)->AsString() + ds->Fields(7)->AsString() + ";";                                        \
      return r;                                                                                                  \
    };                                                                                                           \
    /* June's PIS is due on Friday 25/07/2025; the 7.50 stays open to be gathered (form 1) */                    \
    rodar("06/2025", "8301");                                                                                    \
    EXPECT_EQ(debitos(), "1/1 8301 162,34 16234,00 25/07/2025 21;2/2 8301 7,50 750,00 25/07/2025 11;");          \
    EXPECT_EQ(Linhas("Empresa 1: 1 débito(s) de PIS gravado(s), total 162,34.").size(), 1u);                     \
    /* read back by the taxes per company report: the debit gathered later (form 1) is not due yet */            \
    EXPECT_EQ(ImpostosPorEmpresa(pl::EncodeDate(2025, 6, 1), pl::EncodeDate(2025, 6, 30), "PIS"),                \
              "1/1=162,34;");                                                                                    \
    /* run again after company 1's debit was paid and its payroll grew by 1,000.00 (PIS 10.00): */               \
    /* the difference is a new debit, the paid one stays, company 2's open one is replaced */                    \
    pl::ExecutarSQLDireto("UPDATE DEBITOFEDERAL SET SITUACAODEBITO = 2 WHERE CODIGOEMPRESA = 1");                \
    pl::ExecutarSQLDireto(                                                                                       \
        "UPDATE IMPOSTOCALCULO SET VALORPISNORM = 160.00, BASEPISNORM = 16000.00 WHERE CODIGOEMPRESA = 1 "       \
        "AND "                                                                                                   \
        "CODIGOFUNCCONTR = 1");                                                                                  \
    rodar("06/2025", "8301");                                                                                    \
    EXPECT_EQ(debitos(),                                                                                         \
              "1/1 8301 162,34 16234,00 25/07/2025 22;1/1 8301 10,00 1000,00 25/07/2025 21;"                     \
              "2/2 8301 7,50 750,00 25/07/2025 11;");                                                            \
    /* a month whose payroll holds no PIS: a warning per company, nothing recorded */                            \
    rodar("01/2026", "8301");                                                                                    \
    for (int empresa : {1, 2})                                                                                   \
      EXPECT_EQ(Linhas("Empresa " + std::to_string(empresa) +                                                    \
                       ": Nenhum débito de PIS gravado no período: a folha não calculou PIS a recolher.")        \
                    .size(),                                                                                     \
                1u);                                                                                             \
    /* no tax code configured: an error per company, nothing recorded */                                         \
    const std::string antes = debitos();                                                                         \
    rodar("06/2025", "");                                                                                        \
    EXPECT_TRUE(arvore_.TemTipo(pl::ntMsgErro));                                                                 \
    EXPECT_EQ(Linhas("Empresa 2: Código do imposto do PIS não informado na configuração do cálculo "        \
                     "automatizado.")                                                                            \
                  .size(),                                                                                       \
              1u);                                                                                               \
    EXPECT_EQ(debitos(), antes);                                                                                 \
  }                                                                                                              \
                                                                                                                 \
  /* The union step: per contract, union and configured kind, one employee */                                    \
  /* debit under the kind's tax code, the slips linked to it. */                                                 \
  TEST_F(Fixture, UnionStepRecordsOneDebitPerContractUnionAndKind) {                                             \
    const int junho2 = pl::ExecutarSQL(                                                                          \
                           "SELECT MIN(CODIGOPERCALCULO) FROM PERIODOCALCULO WHERE CODIGOEMPRESA = 2 "           \
                           "AND CODIGOTIPOCALC = 1 AND COMPET = DATE '2025-06-01'")                              \
                           ->Fields(0)                                                                           \
                           ->AsInteger();                                                                        \
    ASSERT_GT(junho2, 0);                                                                                        \
    /* a July period of company 2, whose due days fall on a Sunday */                                            \
    pl::ExecutarSQLDireto(                                                                                       \
        "INSERT INTO PERIODOCALCULO (CODIGOEMPRESA, CODIGOPERCALCULO, CODIGOTIPOCALC, COMPET, "                  \
        "DATAINICIALFOLHA, DATAFINALFOLHA, DATAPGTO, SEQ, POSSUIPARCELAMENTO) VALUES (2, 90, 1, "                \
        "DATE '2025-07-01', DATE '2025-07-01', DATE '2025-07-31', DATE '2025-08-05', 1, '0')");                  \
    for (const char* i : {"9995, 1, 'Contribuição Sindical'", "9996, 1, 'Taxa Assistencial'",                    \
                          "9998, 1, 'Mensalidade Sindical'", "9998, 2, 'Mensalidade Sindical - outra'"})         \
      pl::ExecutarSQLDireto(                                                                                     \
          std::string("INSERT INTO IMPOSTO (CODIGOIMPOSTO, VARIACAOIMPOSTO, DESCRIMPOSTO, "                      \
                      "CODIGOGRUPOIMPOSTO) VALUES (") +                                                          \
          i + ", '4.03')");                                                                                      \
    /* company, contract, period, kind, remuneration, contribution, establishment, union */                      \
    for (const std::string& v :                                                                                  \
         {std::string("1, 1, 2, 1, 3000.00, 100.00, 1, 1"), std::string("1, 1, 2, 4, 3000.00, 30.00, 1, 1"),     \
          std::string("1, 2, 2, 1, 4500.00, 150.00, 1, 2"), std::string("1, 2, 2, 2, 4500.00, 45.00, 1, 2"),     \
          std::string(                                                                                           \
              "1, 2, 2, 4, 4500.00, 22.50, 1, 2"), /* the 13th-salary provision of June discounts nothing */     \
          std::string("1, 1, 11, 4, 3000.00, 30.00, 1, 1"),                                                      \
          "2, 1, " + std::to_string(junho2) + ", 4, 2000.00, 20.00, 2, 1",                                       \
          std::string("2, 1, 90, 1, 2000.00, 5.00, 2, 1"), std::string("2, 1, 90, 4, 2000.00, 8.00, 2, 1")})     \
      pl::ExecutarSQLDireto(                                                                                     \
          "INSERT INTO GRCS (CODIGOEMPRESA, CODIGOFUNCCONTR, CODIGOPERCALCULO, TIPOGRCS, TOTALREM, "             \
          "VALORCONTRIB, CODIGOESTAB, CODIGOSIND) VALUES (" +                                                    \
          v + ")");                                                                                              \
    auto rodar = [&](const std::string& de, const std::string& ate, const std::string& empresas,                 \
                     const std::string& tipos) {                                                                 \
      ComTela("TnmoxDPCalculoGRCSFunc", [&](pl::TnDMDovodOroza& t) {                                             \
        t.SetControlValues("pDataInicial", de);                                                                  \
        t.SetControlValues("pDataFinal", ate);                                                                   \
        t.SetControlValues("TipoGRCS1", tipos);                                                                  \
        t.SetControlValues("Empresas", empresas);                                                                \
        t.Executar();                                                                                            \
      });                                                                                                        \
    };                                                                                                           \
    /* key: company/establishment contract union tax.variation value remuneration due date situation form */     \
    auto debitos = [](int empresa) {                                                                             \
      std::string r;                                                                                             \
      auto ds = pl::ExecutarSQL(                                                                                 \
          "SELECT CHAVEDEBITOSIND, CODIGOEMPRESA, CODIGOESTAB, CODIGOFUNCCONTR, CODIGOSIND, "                    \
          "CODIGOIMPOSTO, VARIACAOIMPOSTO, VALORDEBITO, TOTALREM, DATAVENCIMENTO, SITUACAODEBITO, "              \
          "FORMADEBITO, DATALCTOCTR FROM DEBITOSINDICAL WHERE CODIGOEMPRESA = :E AND CHAVEORIGEM = "             \
          "'MOX-GRCS(FUNC)' AND TIPODEBITO = 2 ORDER BY CHAVEDEBITOSIND",                                        \
          pl::Variant(empresa));                                                                                 \
      for (ds->First(); !ds->Eof(); ds->Next())                                                                  \
        r += ds->Fields(0)->AsString() + ":" + ds->Fields(1)->AsString() + "/" + ds->Fields(2)->AsString() +     \
             " " + ds->Fields(3)->AsString() + " " + ds->Fields(4)->AsString() + " " +                           \
             ds->Fields(5)->AsString() + "." + ds->Fields(6)->AsString() + " " +                                 \
             pl::FormatFloat("0.00", ds->Fields(7)->AsFloat()) + " " +                                           \
             pl::FormatFloat("0.00", ds->Fields(8)->AsFloat()) + " " +                                           \
             pl::FormatDateTime("dd/mm/yyyy", ds->Fields(9)->AsDateTime()) + " " +                               \
             ds->Fields(10)->AsString() + ds->Fields(11)->AsString() + " " +                                     \
             pl::FormatDateTime("mm/yyyy", ds->Fields(12)->AsDateTime()) + ";";                                  \
      return r;                                                                                                  \
    };                                                                                                           \
    /* each slip with the value of the debit it is tied to (- for none) */                                       \
    auto vinculos = [](int empresa = 0) {                                                                        \
      std::string r;                                                                                             \
      auto ds = pl::ExecutarSQL(                                                                                 \
          "SELECT G.CODIGOEMPRESA, G.CODIGOPERCALCULO, G.CODIGOFUNCCONTR, G.TIPOGRCS, "                          \
          "D.CHAVEDEBITOSIND FROM GRCS G LEFT JOIN DEBITOSINDICAL D ON D.CHAVEDEBITOSIND = "                     \
          "G.CHAVEDEBITOSIND" +                                                                                  \
          std::string(empresa ? " WHERE G.CODIGOEMPRESA = " + std::to_string(empresa) : "") +                    \
          " ORDER BY 1, 2, 3, 4");                                                                               \
      for (ds->First(); !ds->Eof(); ds->Next())                                                                  \
        r += ds->Fields(0)->AsString() + "/" + ds->Fields(1)->AsString() + "/" + ds->Fields(2)->AsString() +     \
             "/" + ds->Fields(3)->AsString() + "=" +                                                             \
             (ds->Fields(4)->IsNull() ? "-" : ds->Fields(4)->AsString()) + ";";                                  \
      return r;                                                                                                  \
    };                                                                                                           \
    /* June, kinds 1 and 4 (kind 2 not configured): the annual contribution due on */                            \
    /* Thursday 31/07/2025, the monthly fee on Thursday 10/07/2025; the lowest    */                             \
    /* variation of the tax code is taken                                          */                            \
    rodar("01/06/2025", "30/06/2025", "1;2", "1;4");                                                             \
    EXPECT_EQ(debitos(1),                                                                                        \
              "1:1/1 1 1 9995.1 100,00 3000,00 31/07/2025 12 06/2025;2:1/1 1 1 9998.1 30,00 3000,00 "            \
              "10/07/2025 12 06/2025;"                                                                           \
              "3:1/1 2 2 9995.1 150,00 4500,00 31/07/2025 12 06/2025;4:1/1 2 2 9998.1 22,50 4500,00 "            \
              "10/07/2025 12 06/2025;");                                                                         \
    EXPECT_EQ(debitos(2), "5:2/2 1 1 9998.1 20,00 2000,00 10/07/2025 12 06/2025;");                              \
    EXPECT_EQ(Linhas("Empresa 1: 4 débito(s) sindical(is) gravado(s), total 302,50.").size(), 1u);               \
    EXPECT_EQ(Linhas("Empresa 2: 1 débito(s) sindical(is) gravado(s), total 20,00.").size(), 1u);                \
    EXPECT_EQ(vinculos(), "1/2/1/1=1;1/2/1/4=2;1/2/2/1=3;1/2/2/2=-;1/2/2/4=4;1/11/1/4=-;2/" +                    \
                              std::to_string(junho2) + "/1/4=5;2/90/1/1=-;2/90/1/4=-;");                         \
    /* the taxes per company report of the tax-debit module reads them back: */                                  \
    /* June's union debits per company and establishment                     */                                  \
    EXPECT_EQ(ImpostosPorEmpresa(pl::EncodeDate(2025, 6, 1), pl::EncodeDate(2025, 6, 30), "SIND"),               \
              "1/1=302,5;2/2=20;");                                                                              \
    /* July of company 2: 31/08 and 10/08/2025 are Sundays, brought forward to Friday */                         \
    rodar("01/07/2025", "31/07/2025", "2", "1;4");                                                               \
    EXPECT_EQ(debitos(2),                                                                                        \
              "5:2/2 1 1 9998.1 20,00 2000,00 10/07/2025 12 06/2025;"                                            \
              "6:2/2 1 1 9995.1 5,00 2000,00 29/08/2025 12 07/2025;"                                             \
              "7:2/2 1 1 9998.1 8,00 2000,00 08/08/2025 12 07/2025;");                                           \
    /* June again: contract 1's annual contribution (100.00) was paid and its    */                              \
    /* payroll recalculated to 110.00 on 3,300.00; contract 2's (150.00) has a    */                             \
    /* credit of 50.00. Both stay; the difference 10.00 on 300.00 is a new debit;  */                            \
    /* the open ones are made again                                                */                            \
    pl::ExecutarSQLDireto("UPDATE DEBITOSINDICAL SET SITUACAODEBITO = 2 WHERE CHAVEDEBITOSIND = 1");             \
    pl::ExecutarSQLDireto(                                                                                       \
        "INSERT INTO CREDITOSINDICAL (CHAVEDEBITOSIND, SEQ, CODIGOEMPRESA, DATAPAGAMENTO, "                      \
        "VALORCREDITO) VALUES (3, 1, 1, DATE '2025-07-20', 50.00)");                                             \
    pl::ExecutarSQLDireto(                                                                                       \
        "UPDATE GRCS SET CHAVEDEBITOSIND = NULL WHERE CODIGOEMPRESA = 1 AND CODIGOFUNCCONTR = 1");               \
    pl::ExecutarSQLDireto(                                                                                       \
        "UPDATE GRCS SET VALORCONTRIB = 110.00, TOTALREM = 3300.00 WHERE CODIGOEMPRESA = 1 AND "                 \
        "CODIGOFUNCCONTR = 1 AND TIPOGRCS = 1");                                                                 \
    rodar("01/06/2025", "30/06/2025", "1;2", "1;4");                                                             \
    EXPECT_EQ(debitos(1),                                                                                        \
              "1:1/1 1 1 9995.1 100,00 3000,00 31/07/2025 22 06/2025;3:1/1 2 2 9995.1 150,00 4500,00 "           \
              "31/07/2025 12 06/2025;"                                                                           \
              "8:1/1 1 1 9995.1 10,00 300,00 31/07/2025 12 06/2025;9:1/1 1 1 9998.1 30,00 3000,00 "              \
              "10/07/2025 12 06/2025;"                                                                           \
              "10:1/1 2 2 9998.1 22,50 4500,00 10/07/2025 12 06/2025;");                                         \
    EXPECT_EQ(Linhas("Empresa 1: 3 débito(s) sindical(is) gravado(s), total 62,50.").size(), 1u);                \
    /* company 2's June debit made again, its July ones untouched */                                             \
    EXPECT_EQ(debitos(2),                                                                                        \
              "6:2/2 1 1 9995.1 5,00 2000,00 29/08/2025 12 07/2025;"                                             \
              "7:2/2 1 1 9998.1 8,00 2000,00 08/08/2025 12 07/2025;"                                             \
              "11:2/2 1 1 9998.1 20,00 2000,00 10/07/2025 12 06/2025;");                                         \
    EXPECT_EQ(vinculos(), "1/2/1/1=8;1/2/1/4=9;1/2/2/1=3;1/2/2/2=-;1/2/2/4=10;1/11/1/4=-;2/" +                   \
                              std::to_string(junho2) + "/1/4=11;2/90/1/1=6;2/90/1/4=7;");                        \
    /* a month without contributions: a warning per company, nothing recorded */                                 \
    rodar("01/01/2026", "31/01/2026", "1;2", "1;4");                                                             \
    for (int empresa : {1, 2})                                                                                   \
      EXPECT_EQ(Linhas("Empresa " + std::to_string(empresa) +                                                    \
                       ": Nenhum débito sindical gravado no período: a folha "                                 \
                       "não calculou contribuição sindical a recolher.")                                         \
                    .size(),                                                                                     \
                1u);                                                                                             \
    EXPECT_FALSE(arvore_.TemTipo(pl::ntMsgErro));                                                                \
    /* failures: an error per company and nothing of the company changed */                                      \
    const std::string antes1 = debitos(1), antes2 = debitos(2), ligados = vinculos();                            \
    for (const auto& [tipos, erro] : std::vector<std::pair<std::string, std::string>>{                           \
             {"1;3",                                                                                             \
              "Imposto 9997 (Custeio Confederativo) não cadastrado no grupo de impostos 4.03: o débito "       \
              "sindical "                                                                                        \
              "não pode ser gravado."},                                                                          \
             {"1;x", "Tipo de contribuição sindical inválido: \"x\" (use 1 a 5, separados por \";\")."},         \
             {"",                                                                                                \
              "Nenhum tipo de contribuição sindical informado na configuração do cálculo automatizado."}}) {     \
      rodar("01/06/2025", "30/06/2025", "1;2", tipos);                                                           \
      for (int empresa : {1, 2})                                                                                 \
        EXPECT_EQ(Linhas("Empresa " + std::to_string(empresa) + ": " + erro).size(), 1u) << tipos;               \
      EXPECT_EQ(debitos(1), antes1) << tipos;                                                                    \
      EXPECT_EQ(debitos(2), antes2) << tipos;                                                                    \
      EXPECT_EQ(vinculos(), ligados) << tipos;                                                                   \
    }                                                                                                            \
    /* a contribution without a union, met after company 1's open debits were */                                 \
    /* removed and two made again: all of it rolled back; company 2 goes on     */                               \
    pl::ExecutarSQLDireto(                                                                                       \
        "INSERT INTO GRCS (CODIGOEMPRESA, CODIGOFUNCCONTR, CODIGOPERCALCULO, TIPOGRCS, TOTALREM, "               \
        "VALORCONTRIB, CODIGOESTAB) VALUES (1, 3, 2, 4, 1000.00, 5.00, 1)");                                     \
    rodar("01/06/2025", "30/06/2025", "1;2", "1;4");                                                             \
    EXPECT_EQ(                                                                                                   \
        Linhas("Empresa 1: Contribuição sindical sem sindicato: contrato 3, competência 06/2025.").size(),       \
        1u);                                                                                                     \
    EXPECT_EQ(debitos(1), antes1);                                                                               \
    EXPECT_EQ(Linhas("Empresa 2: 1 débito(s) sindical(is) gravado(s), total 20,00.").size(), 1u);                \
    EXPECT_EQ(vinculos(1), "1/2/1/1=8;1/2/1/4=9;1/2/2/1=3;1/2/2/2=-;1/2/2/4=10;1/2/3/4=-;1/11/1/4=-;");          \
  }                                                                                                              \
                                                                                                                 \
  TEST_F(Fixture, ReportThatEndsNormallyConcludesItsStep) {                                                      \
    Config("CALCULO;GPS", {kTodasSecoes[0]});                                                                    \
    Executar();                                                                                                  \
    for (int empresa : {1, 2}) EXPECT_EQ(Status(empresa, 11), "4|");                                             \
  }                                                                                                              \
                                                                                                                 \
  TEST_F(Fixture, FailedThirteenthProvisionKeepsItsErrorAfterTheVacationProvision) {                             \
    Config("CALCULO;GERCONTABEIS",                                                                               \
           {"INSERT INTO CFGCALCAUTOGERCONTABEIS (CODIGOCONFIG, CALCULOPROVISOES) VALUES (1, '1;2')"});          \
    Substituir("TnmoxDPCalculoProv13",                                                                           \
               {"CodigoEmpresa", "Empresas", "CompetFinal", "CompetInicial", "CodigoGrupoProc", "Estabs",        \
                "Organs", "Funcs", "Sinds", "TiposContrs"},                                                      \
               [](TnTelaEtapaTeste& t) {                                                                         \
                 const int e = std::stoi(t.Param("CodigoEmpresa"));                                              \
                 auto& c = pl::ControleCalcAutoEtapaEmp();                                                       \
                 if (e == 1)                                                                                     \
                   c.AtualizarStatusEtapaConfig(1, pl::tGeracaoProvisoes, pl::tsecaErro, "Sem base do 13º");     \
                 else                                                                                            \
                   c.AtualizarStatusEtapaConfig(e, pl::tGeracaoProvisoes, pl::tsecaConcluido, "");               \
               });                                                                                               \
    Executar();                                                                                                  \
    EXPECT_EQ(Status(1, 16), "3|Sem base do 13º");                                                               \
    EXPECT_EQ(Status(2, 16), "4|");                                                                              \
  }                                                                                                              \
                                                                                                                 \
  TEST_F(Fixture, BadInputStopsBeforeAnyStep) {                                                                  \
    try {                                                                                                        \
      pl::ExecutarSQLDireto("DELETE FROM CFGCALCAUTOCALCULO");                                                   \
      pl::ExecutarSQLDireto("DELETE FROM CFGCALCAUTOINICIAL");                                                   \
      Executar();                                                                                                \
      ADD_FAILURE() << "no error";                                                                               \
    } catch (const pl::EnParam& e) {                                                                             \
      EXPECT_EQ(                                                                                                 \
          std::string(e.what()),                                                                                 \
          "A configuração \"1\" não está cadastrada. Acesse o menu configurações e confira o código.");          \
    }                                                                                                            \
    EXPECT_EQ(pl::ExecutarSQL("SELECT COUNT(*) FROM CALCAUTOETAPAEMP")->Fields(0)->AsInteger(), 0);              \
  }                                                                                                              \
                                                                                                                 \
  TEST_F(Fixture, ConfigurationFindingsAbortWithTheirMessages) {                                                 \
    Config("CALCULO;GPS;SINDICAL");                                                                              \
    EXPECT_THROW(Executar(), pl::EAbort);                                                                        \
    EXPECT_EQ(Linhas("É necessário configurar a GPS para execução!").size(), 1u);                                \
    EXPECT_EQ(Linhas("É necessário configurar o Cálculo").size(), 0u);                                           \
    EXPECT_EQ(pl::ExecutarSQL("SELECT COUNT(*) FROM CALCAUTOETAPAEMP")->Fields(0)->AsInteger(), 0);              \
    EXPECT_FALSE(pl::EhCalcAutoFolha());                                                                         \
  }                                                                                                              \
                                                                                                                 \
  TEST_F(Fixture, ThirteenthAdvanceInJanuaryIsRefused) {                                                         \
    try {                                                                                                        \
      pl::ExecutarSQLDireto("UPDATE CFGCALCAUTOCALCULO SET TIPOCALCULO = 20");                                   \
      Executar("01/2025", "20", "20/01/2025");                                                                   \
      ADD_FAILURE() << "no error";                                                                               \
    } catch (const pl::EnParam& e) {                                                                             \
      EXPECT_EQ(std::string(e.what()),                                                                           \
                "Para o cálculo do 13º salário adiantamento é necessário informar uma competência entre "  \
                "fevereiro e novembro. Revise!");                                                                \
    }                                                                                                            \
  }                                                                                                              \
  TEST_F(Fixture, VerificationReportsAnEstablishmentWithoutItsGpsTable) {                                        \
    pl::ExecutarSQLDireto(                                                                                       \
        "UPDATE CFGESTABMOX SET CODIGOTABGPS = 7 WHERE CODIGOEMPRESA = 2 AND CODIGOESTAB = 2");                  \
    Executar();                                                                                                  \
    EXPECT_EQ(Status(2, 1), "3|Tabela GPS não Cadastrada. Empresa: 2, Filial: 2");                               \
    EXPECT_EQ(Status(1, 1), "4|");                                                                               \
    EXPECT_EQ(Linhas("Validação: GPS").size(), 1u);                                                              \
    EXPECT_EQ(Linhas("Tabela GPS não Cadastrada. Empresa: 2, Filial: 2").size(), 1u);                            \
    EXPECT_EQ(Status(1, 2), "0|");                                                                               \
  }                                                                                                              \
                                                                                                                 \
  TEST_F(Fixture, ProLaboreProfileAsksForPartnersAndRefusesEmployees) {                                          \
    Config("CALCULO", {kTodasSecoes[0], kTodasSecoes[1], kTodasSecoes[4], kTodasSecoes[5]});                     \
    pl::ExecutarSQLDireto("UPDATE CFGCALCAUTOINICIAL SET PERFILCALCULO = 1");                                    \
    Executar();                                                                                                  \
    EXPECT_EQ(Linhas("Validação: Número de Sócios Inexistentes").size(), 1u);                                    \
    EXPECT_EQ(Linhas("Validação: Escala de Funcionários/Sócios").size(), 0u);                                    \
    for (int empresa : {1, 2}) {                                                                                 \
      const std::string s = Status(empresa, 1);                                                                  \
      EXPECT_EQ(s.rfind("3|Quantidade de Funcionários Ativos: ", 0), 0u) << s;                                   \
    }                                                                                                            \
  }                                                                                                              \
                                                                                                                 \
  TEST_F(Fixture, ProLaboreProfileNeedsFiveSectionsConfigured) {                                                 \
    Config("");                                                                                                  \
    pl::ExecutarSQLDireto("UPDATE CFGCALCAUTOINICIAL SET PERFILCALCULO = 1");                                    \
    EXPECT_THROW(Executar(), pl::EAbort);                                                                        \
    EXPECT_EQ(Linhas("É necessário configurar").size(), 4u);                                                     \
    EXPECT_EQ(Linhas("É necessário configurar a SEFIP").size(), 0u);                                             \
  }                                                                                                              \
                                                                                                                 \
  TEST_F(Fixture, GroupWithoutCompaniesIsReportedOnce) {                                                         \
    pl::ExecutarSQLDireto("UPDATE CFGCALCAUTOINICIAL SET CODIGOGRUPOPROC = 5");                                  \
    EXPECT_THROW(Executar(), pl::EAbort);                                                                        \
    EXPECT_EQ(                                                                                                   \
        Linhas("É necessário configurar o alguma empresa no cadastro do grupo de processamento!").size(),        \
        1u);                                                                                                     \
  }                                                                                                              \
                                                                                                                 \
  TEST_F(Fixture, MissingFolderFailsEveryCompany) {                                                              \
    auto empresas = pl::ExecutarSQL("SELECT CODIGOEMPRESA FROM EMPRESA ORDER BY 1");                             \
    pl::SetEhCalcAutoFolha(true);                                                                                \
    auto& c = pl::ControleCalcAutoEtapaEmp();                                                                    \
    c.CodigoConfig = 1;                                                                                          \
    c.IniciarControleEtapas(*empresas, ";1;2;9");                                                                \
    pl::TnComponent* dm = pl::CriarDMNovo("TnMoxDPVerificacaoInicialAutomacao");                                 \
    auto* tela = dynamic_cast<pl::TnDMDovodOroza*>(dm);                                                          \
    ASSERT_NE(tela, nullptr);                                                                                    \
    tela->SetControlValues("CodigoGrupoProc", "1");                                                              \
    tela->SetControlValues("DataInicial", "01/06/2025");                                                         \
    tela->SetControlValues("TipoGPS1", "1;3;4");                                                                 \
    tela->SetControlValues("PerfilCalculo", "2");                                                                \
    tela->SetControlValues("pPastaArq", (pasta_ / "nao-existe").string());                                       \
    tela->SetControlValues("pPassosExecucao", "CALCULO");                                                        \
    tela->Executar();                                                                                            \
    arvore_ = tela->MsgTreeProprio();                                                                            \
    pl::DestruirDMDefinitivo(dm);                                                                                \
    const std::string msg = "Não foi possível criar o diretório para salvar os arquivos em: " +                  \
                            (pasta_ / "nao-existe").string();                                                    \
    EXPECT_EQ(Linhas(msg).size(), 1u);                                                                           \
    for (int empresa : {1, 2}) EXPECT_EQ(Status(empresa, 1), "3|" + msg);                                        \
  }                                                                                                              \
                                                                                                                 \
  /* GPS type 9: the closed eSocial period checked is the month of the homologation of the agreement             \
    paid in the company's period of the competence (03/2025, closed), not the initial date's (06/2025,           \
    open). */                                                                                                    \
  TEST_F(Fixture, GpsType9ChecksTheAgreementsHomologationMonth) {                                                \
    for (const char* sql : {                                                                                     \
             "INSERT INTO PERIODOCALCULO (CODIGOEMPRESA, CODIGOPERCALCULO, CODIGOTIPOCALC, COMPET) VALUES "      \
             "(1, 9601, 1, "                                                                                     \
             "DATE '2025-06-01')",                                                                               \
             "INSERT INTO SINDDISSIDIO (CODIGOSINDDISSIDIO, DATAHOMOLOGACAO) VALUES (96, DATE "                  \
             "'2025-03-10')",                                                                                    \
             "INSERT INTO SINDDISSIDIOCALCULOPARCDET (CODIGOEMPRESA, CODIGOPERCALCULODISSIDIO, "                 \
             "CODIGOFUNCCONTR, "                                                                                 \
             "NUMPARCELA, CODIGOSINDDISSIDIOEMP, SEQ, CODIGOPERCALCULO, CODIGOEVENTO, VALOREVENTO) VALUES "      \
             "(1, 9601, 1, "                                                                                     \
             "1, 96, 1, 9601, 1, 10)",                                                                           \
             "INSERT INTO ESOCIALTRANSACAO (CODIGOEMPRESA, CODIGOESOCIALTRANSACAO, EVENTO, STATUS) VALUES "      \
             "(1, 9602, "                                                                                        \
             "'S-1299', 8)",                                                                                     \
             "INSERT INTO ESOCIALDADOSS1299 (CODIGOEMPRESA, CODIGOESOCIALTRANSACAO, COMPET, INDAPURACAO) "       \
             "VALUES (1, "                                                                                       \
             "9602, DATE '2025-03-01', 1)",                                                                      \
         })                                                                                                      \
      pl::ExecutarSQLDireto(sql);                                                                                \
    const std::string fechado =                                                                                  \
        "Período de cálculo do e-social fechado. Para efetuar o cálculo é preciso que o período seja "      \
        "reaberto.";                                                                                             \
    auto verificar = [&](const char* tipos) {                                                                    \
      auto empresas = pl::ExecutarSQL("SELECT CODIGOEMPRESA FROM EMPRESA ORDER BY 1");                           \
      pl::SetEhCalcAutoFolha(true);                                                                              \
      auto& c = pl::ControleCalcAutoEtapaEmp();                                                                  \
      c.CodigoConfig = 1;                                                                                        \
      c.IniciarControleEtapas(*empresas, ";1;2;9");                                                              \
      pl::TnComponent* dm = pl::CriarDMNovo("TnMoxDPVerificacaoInicialAutomacao");                               \
      auto* tela = dynamic_cast<pl::TnDMDovodOroza*>(dm);                                                        \
      ASSERT_NE(tela, nullptr);                                                                                  \
      tela->SetControlValues("CodigoGrupoProc", "1");                                                            \
      tela->SetControlValues("DataInicial", "01/06/2025");                                                       \
      tela->SetControlValues("TipoGPS1", tipos);                                                                 \
      tela->SetControlValues("PerfilCalculo", "2");                                                              \
      tela->SetControlValues("pPastaArq", pasta_.string());                                                      \
      tela->SetControlValues("pPassosExecucao", "CALCULO");                                                      \
      tela->Executar();                                                                                          \
      arvore_ = tela->MsgTreeProprio();                                                                          \
      pl::DestruirDMDefinitivo(dm);                                                                              \
    };                                                                                                           \
    verificar("1;3;4");                                                                                          \
    EXPECT_EQ(Linhas(fechado).size(), 0u);                                                                       \
    verificar("1;9");                                                                                            \
    EXPECT_EQ(Linhas(fechado).size(), 1u);                                                                       \
  }                                                                                                              \
                                                                                                                 \
  TEST_F(Fixture, StepLogFiltersTheStatusRowsOfTheRuns) {                                                        \
    const int linhas[][5] = {                                                                                    \
        {1, 2, 3, 3, 3}, {1, 1, 1, 1, 4}, {1, 2, 1, 1, 3}, {2, 1, 1, 1, 4}, {1, 1, 2, 2, 4}};                    \
    for (const auto& l : linhas)                                                                                 \
      pl::ExecutarSQLDireto(                                                                                     \
          "INSERT INTO CALCAUTOETAPAEMP (CODIGOCONFIG, CODIGOEMPRESA, ETAPA, SEQ, STATUS) "                      \
          "VALUES (:A, :B, :C, :D, :E)",                                                                         \
          pl::VarArrayOf({l[0], l[1], l[2], l[3], l[4]}));                                                       \
    /* the first column of each row: configuration, company, sequence by position */                             \
    auto chaves = [](const std::vector<std::string>& v) {                                                        \
      std::vector<std::string> r;                                                                                \
      for (std::size_t i = 1; i < v.size(); ++i) {                                                               \
        std::vector<std::string> c;                                                                              \
        std::stringstream ss(v[i]);                                                                              \
        for (std::string x; std::getline(ss, x, ';');) c.push_back(x);                                           \
        r.push_back(c.size() > 4 ? c[0] + "/" + c[1] + "/" + c[3] + "/" + c[4] : v[i]);                          \
      }                                                                                                          \
      return r;                                                                                                  \
    };                                                                                                           \
    struct C {                                                                                                   \
      std::vector<std::pair<const char*, const char*>> filtros;                                                  \
      std::vector<std::string> esperado;                                                                         \
    } casos[] = {                                                                                                \
        {{{"pCodConfig", "0"}}, {"1/1/1/4", "1/1/2/4", "1/2/1/3", "1/2/3/3", "2/1/1/4"}},                        \
        {{{"pCodConfig", "0"}, {"pStatus", "3"}}, {"1/2/1/3", "1/2/3/3"}},                                       \
        {{{"pCodConfig", "1"}, {"pCodigoEmpresa", "1"}}, {"1/1/1/4", "1/1/2/4"}},                                \
        {{{"pCodConfig", "1"}, {"pSeq", "2"}, {"pStatus", "4"}}, {"1/1/2/4"}},                                   \
    };                                                                                                           \
    for (const C& c : casos) EXPECT_EQ(chaves(LogEtapas(c.filtros)), c.esperado);                                \
    /* as the wizard's results page: the configuration just run, other filters emptied */                        \
    pl::TnWizardControl wizard;                                                                                  \
    wizard.SetValor("CodigoCFG", pl::Variant(2));                                                                \
    auto pagina = LogEtapas({{"pCodigoEmpresa", "2"}, {"pStatus", "3"}}, &wizard);                               \
    ASSERT_FALSE(pagina.empty());                                                                                \
    EXPECT_EQ(pagina[0], "pStatus=5 pCodConfig=2 pCodigoEmpresa=");                                              \
    pagina.erase(pagina.begin());                                                                                \
    EXPECT_EQ(chaves(pagina), (std::vector<std::string>{"2/1/1/4"}));                                            \
    pl::TnWizardControl semValor;                                                                                \
    pagina = LogEtapas({}, &semValor);                                                                           \
    pagina.erase(pagina.begin());                                                                                \
    EXPECT_EQ(chaves(pagina).size(), 5u); /* no configuration: every row */                                      \
  }                                                                                                              \
                                                                                                                 \
  TEST_F(Fixture, SalaryExportPerCompanyOrEstablishmentAndItsStatuses) {                                         \
    auto empresas = pl::ExecutarSQL("SELECT CODIGOEMPRESA FROM EMPRESA ORDER BY 1");                             \
    pl::SetEhCalcAutoFolha(true);                                                                                \
    auto& controle = pl::ControleCalcAutoEtapaEmp();                                                             \
    controle.CodigoConfig = 1;                                                                                   \
    controle.IniciarControleEtapas(*empresas, ";15");                                                            \
    pl::ExecutarSQLDireto(                                                                                       \
        "INSERT INTO ESTAB (CODIGOEMPRESA, CODIGOESTAB, NOMEESTAB, TIPOINSCR, INSCRFEDERAL) "                    \
        "VALUES (2, 3, 'Filial 3', 1, '98765432000350')");                                                       \
    /* the values handed over, as the recording double lists them; it ends */                                    \
    /* its company's step as the screen does */                                                                  \
    Substituir("TnmoxDPExportSal", kItensExportSal, [&](TnTelaEtapaTeste& t) {                                   \
      std::string r;                                                                                             \
      for (const char* a : kItensExportSal)                                                                      \
        r += (r.empty() ? "" : "; ") + std::string(a) + "=" + t.Param(a);                                        \
      t.MsgTree(pl::ntMsgInformacao, "TnmoxDPExportSal (teste) recebeu: " + r);                                  \
      pl::ControleCalcAutoEtapaEmp().AtualizarStatusEtapaConfig(                                                 \
          pl::StrToIntDef(t.Param("CodigoEmpresa"), 0), pl::tGeracaoExportSal, pl::tsecaConcluido, "");          \
    });                                                                                                          \
    auto exportar = [&](const char* sep, const char* banco) {                                                    \
      staffdesk::TMoxMiddleManExportSalCalcAuto ponte;                                                           \
      ponte.MsgTreeLista = &arvore_;                                                                             \
      ponte.GrupoProcessamento = "1";                                                                            \
      ponte.CodigoEmpresa = "";                                                                                  \
      ponte.DataInicial = "01/07/2025";                                                                          \
      ponte.DataFinal = "31/07/2025";                                                                            \
      ponte.DataPgto = "05/08/2025";                                                                             \
      ponte.Banco = banco;                                                                                       \
      ponte.GerarSepFilial = sep;                                                                                \
      ponte.PastaArq = pasta_.string();                                                                          \
      arvore_ = pl::TnListaMensagem();                                                                           \
      ponte.ExecutarExportacao();                                                                                \
      return Linhas("TnmoxDPExportSal (teste) recebeu: ");                                                       \
    };                                                                                                           \
    const std::string hoje = pl::FormatDateTime("dd/mm/yyyy", pl::DateOf(pl::Now()));                            \
    auto uma = exportar("0", "341");                                                                             \
    ASSERT_EQ(uma.size(), 2u); /* one export per company */                                                      \
    EXPECT_EQ(                                                                                                   \
        uma[1],                                                                                                  \
        "TnmoxDPExportSal (teste) recebeu: CodigoEmpresa=2; CodigoEstab=1; CodigoOutEmpEmp=; "                   \
        "AgenciaOutraEmpresa=; NumeroContaOutraEmpresa=; AgenciaFunc=; PastaArq=" +                              \
            pasta_.string() +                                                                                    \
            "; CodigoBanco=341; Banco=341; AgenciaEmpresa=; NumeroConta1=; NumeroSeqArq=; pExportHolerit=; "     \
            "pTipoEventoOutros=; SalarioProfessor=; "                                                            \
            "pDetPlanoSaude=; TipoOperacao=; QualBanco=; IgnoraBanco=; PensaoJud=; pTipoContaExp=; "             \
            "DataGerac=" +                                                                                       \
            hoje +                                                                                               \
            "; DataPgto=05/08/2025; pDataDisponivel=05/08/2025; " /* the window reaches the payment date of      \
                                                                     the July period */                          \
            "DataInicial=01/07/2025; DataFinal=06/08/2025; pValorLiqDe=; pValorLiqAte=; pImprimirRel=; "         \
            "GerarVlr=1; CodigoPerCalc=5; pEmpresasGerar=2; Funcs=1..; Organs=; CodigoOutEmp=; "                 \
            "CodigoSind=; "                                                                                      \
            "CodigoTipoContr=; Tercs=; RPAs=; Estabs=1..");                                                      \
    EXPECT_EQ(Linhas("Geração de Exportação de Salários").size(), 1u);                                           \
    for (int empresa : {1, 2}) EXPECT_EQ(Status(empresa, 15), "4|");                                             \
    auto porFilial = exportar("1", "10001");                                                                     \
    ASSERT_EQ(porFilial.size(), 4u); /* company 1: one; company 2: three */                                      \
    /* the paying account is company 1's Banco do Brasil agreement; the */                                       \
    /* sequence is left to the screen's proposal */                                                              \
    EXPECT_NE(porFilial[0].find("Banco=10001; AgenciaEmpresa=1234; NumeroConta1=56789; NumeroSeqArq=;"),         \
              std::string::npos)                                                                                 \
        << porFilial[0];                                                                                         \
    for (std::size_t i = 1; i < 4; ++i) {                                                                        \
      EXPECT_NE(porFilial[i].find("CodigoEstab=1;"), std::string::npos);                                         \
      EXPECT_NE(porFilial[i].find("pEmpresasGerar=2;"), std::string::npos);                                      \
      EXPECT_NE(porFilial[i].find("Estabs=" + std::to_string(i)), std::string::npos) << porFilial[i];            \
      EXPECT_NE(porFilial[i].find("CodigoBanco=; Banco=10001;"), std::string::npos) << porFilial[i];             \
    }                                                                                                            \
    /* an export that raises: its company gets 3, the others are still exported */                               \
    std::vector<std::string> feitas;                                                                             \
    Substituir("TnmoxDPExportSal", kItensExportSal, [&](TnTelaEtapaTeste& t) {                                   \
      feitas.push_back(t.Param("CodigoEmpresa") + "/" + t.Param("Estabs"));                                      \
      if (t.Param("Estabs") == "2") throw pl::Exception("Falha na exportação");                                  \
    });                                                                                                          \
    exportar("1", "1");                                                                                          \
    EXPECT_EQ(feitas, (std::vector<std::string>{"1/1", "2/1", "2/2", "2/3"}));                                   \
    EXPECT_EQ(Status(2, 15), "3|Falha na exportação");                                                           \
    EXPECT_EQ(Status(1, 15), "1|"); /* the test screen writes no status of its own */                            \
    /* a bank code that is not a number fails every company */                                                   \
    exportar("0", "x");                                                                                          \
    EXPECT_EQ(Status(1, 15), "3|'x' não é um número inteiro válido");                                            \
  }                                                                                                              \
                                                                                                                 \
  /* The step through the bank salary export screen itself. */                                                   \
  TEST_F(Fixture, SalaryExportStepRunsTheRealScreen) {                                                           \
    auto empresas = pl::ExecutarSQL("SELECT CODIGOEMPRESA FROM EMPRESA ORDER BY 1");                             \
    pl::SetEhCalcAutoFolha(true);                                                                                \
    auto& controle = pl::ControleCalcAutoEtapaEmp();                                                             \
    controle.CodigoConfig = 1;                                                                                   \
    controle.IniciarControleEtapas(*empresas, ";15");                                                            \
    staffdesk::TMoxMiddleManExportSalCalcAuto ponte;                                                             \
    ponte.MsgTreeLista = &arvore_;                                                                               \
    ponte.GrupoProcessamento = "1";                                                                              \
    ponte.DataInicial = "01/07/2025";                                                                            \
    ponte.DataFinal = "31/07/2025";                                                                              \
    ponte.DataPgto = "05/08/2025";                                                                               \
    ponte.Banco = "1";                                                                                           \
    ponte.GerarSepFilial = "0";                                                                                  \
    ponte.PastaArq = pasta_.string();                                                                            \
    /* the file is generated on the day of the run, before the payment */                                        \
    pl::SetDataHoraFixa(pl::EncodeDateTime(2025, 8, 1, 9, 0, 0));                                                \
    ponte.ExecutarExportacao();                                                                                  \
    pl::SetDataHoraFixa(0);                                                                                      \
    /* company 1 pays from its Banco do Brasil agreement (nothing calculated */                                  \
    /* for July: no remittance); company 2 has no agreement with the bank, */                                    \
    /* so the screen refuses for want of the agency and its step fails */                                        \
    EXPECT_EQ(Status(1, 15), "4|");                                                                              \
    EXPECT_EQ(Status(2, 15), "3|O campo Agência da Empresa é obrigatório");                                      \
    EXPECT_EQ(Linhas("TnmoxDPExportSal (teste)").size(), 0u);                                                    \
  }                                                                                                              \
                                                                                                                 \
  TEST_F(Fixture, PeriodicEventsReportAndHandOverOnlyTheCompaniesThatMayGoOn) {                                  \
    auto empresas = pl::ExecutarSQL("SELECT CODIGOEMPRESA FROM EMPRESA ORDER BY 1");                             \
    pl::SetEhCalcAutoFolha(true);                                                                                \
    auto& controle = pl::ControleCalcAutoEtapaEmp();                                                             \
    controle.CodigoConfig = 1;                                                                                   \
    controle.IniciarControleEtapas(*empresas, ";1;14");                                                          \
    /* company 1 meets the phase-in of periodic events; company 2, without */                                    \
    /* initial events, belongs to a group that does not */                                                       \
    for (auto [empresa, fase, iniciais] : {std::tuple{1, 1, "1"}, std::tuple{2, 2, "0"}})                        \
      pl::ExecutarSQLDireto(                                                                                     \
          "INSERT INTO ESOCIALCFG (CODIGOEMPRESA, DATAINICIAL, TIPOAMBIENTE, FASEAMENTO, "                       \
          "GEROUINICIAIS) VALUES (:E, DATE '2020-01-01', 1, :F, :G)",                                            \
          pl::VarArrayOf({empresa, fase, iniciais}));                                                            \
    pl::ExecutarSQLDireto(                                                                                       \
        "INSERT INTO ESOCIALFASEAMENTO (TIPOAMBIENTE, CODIGOFASEAMENTO, TIPOEVENTO, DATA) "                      \
        "VALUES (1, 1, 3, DATE '2018-05-01')");                                                                  \
    /* a third party of company 1 paid in July whose only service is 9058 */                                     \
    pl::ExecutarSQLDireto(                                                                                       \
        "INSERT INTO TERCEIRO (CODIGOTERC, NOMETERC, CPFTERC) VALUES (501, 'Autônomo', "                        \
        "'11122233344')");                                                                                       \
    pl::ExecutarSQLDireto(                                                                                       \
        "INSERT INTO TERCEIROPGTO (CODIGOEMPRESA, CODIGOTERC, COMPET, SEQ, GPSORIGEM, "                          \
        "DATAPGTO) VALUES (1, 501, DATE '2025-07-01', 1, 1, DATE '2025-07-10')");                                \
    pl::ExecutarSQLDireto(                                                                                       \
        "INSERT INTO TERCEIROPGTOSERVICO (CODIGOEMPRESA, CODIGOTERC, COMPET, SEQ, "                              \
        "CODIGOSERVICO) VALUES (1, 501, DATE '2025-07-01', 1, 9058)");                                           \
    const std::string erro2 =                                                                                    \
        "Não serão gerados os eventos periódicos da empresa 2 pois a mesma não atende ao faseamento do "     \
        "eSocial.";                                                                                              \
    /* company 1's contracts are in force in July and nothing of the month */                                    \
    /* is declared: its closing is refused (it would declare a month */                                          \
    /* without movement), and the run does not call it generated */                                              \
    EventosPeriodicos("1299");                                                                                   \
    EXPECT_EQ(Linhas("Eventos S-1299").size(), 0u);                                                              \
    EXPECT_EQ(Linhas("Empresa 1 competência 07/2025: fechamento (S-1299) não gerado.").size(), 1u);              \
    /* a remuneration of July already sent: the month has movement */                                            \
    pl::ExecutarSQLDireto(                                                                                       \
        "INSERT INTO ESOCIALTRANSACAO (CODIGOEMPRESA, CODIGOESOCIALTRANSACAO, ESCRITURACAO, "                    \
        "EVENTO, STATUS, DATA) VALUES (1, 990001, 1, 'S-1200', 8, DATE '2025-07-01')");                          \
    pl::ExecutarSQLDireto(                                                                                       \
        "INSERT INTO ESOCIALDADOSS1200 (CODIGOEMPRESA, CODIGOESOCIALTRANSACAO, COMPET, CPFFUNC, "                \
        "INDAPURACAO) VALUES (1, 990001, DATE '2025-07-01', '52998224725', 1)");                                 \
    EventosPeriodicos("1200;1210;1299");                                                                         \
    EXPECT_EQ(Linhas("Eventos S-1299 gerados com sucesso para a empresa 0001").size(), 1u);                      \
    EXPECT_EQ(Linhas("Eventos S-1210").size(), 0u); /* service 9058 is no S-1210 payment */                      \
    EXPECT_EQ(Linhas(erro2).size(), 1u);            /* without candidate rows, still told */                     \
    /* the generator ran for company 1 alone, as the automated run sets it */                                    \
    /* (monthly profile 2, closing confirmed, no final listing) */                                               \
    const auto transacoes = [](int empresa, const char* evento) {                                                \
      return pl::ExecutarSQL(                                                                                    \
                 "SELECT COUNT(*) FROM ESOCIALTRANSACAO WHERE CODIGOEMPRESA = :E AND EVENTO = :V",               \
                 pl::VarArrayOf({empresa, evento}))                                                              \
          ->Fields(0)                                                                                            \
          ->AsInteger();                                                                                         \
    };                                                                                                           \
    EXPECT_EQ(transacoes(1, "S-1299"), 1);                                                                       \
    EXPECT_EQ(pl::ExecutarSQL("SELECT COUNT(*) FROM ESOCIALDADOSS1299 WHERE CODIGOEMPRESA = 1 AND "              \
                              "COMPET = DATE '2025-07-01' AND INDAPURACAO = 1 AND TRANSDCTFWEB = 'N'")           \
                  ->Fields(0)                                                                                    \
                  ->AsInteger(),                                                                                 \
              1);                                                                                                \
    EXPECT_EQ(pl::ExecutarSQL("SELECT COUNT(*) FROM ESOCIALTRANSACAO WHERE CODIGOEMPRESA = 2")                   \
                  ->Fields(0)                                                                                    \
                  ->AsInteger(),                                                                                 \
              0);                                                                                                \
    EXPECT_EQ(Linhas("As Empresas selecionadas não possuem cálculo").size(), 0u);                                \
    EXPECT_EQ(pl::ExecutarSQL("SELECT COUNT(*) FROM PROCESSOCRITICO")->Fields(0)->AsInteger(), 0);               \
    for (int empresa : {1, 2}) EXPECT_EQ(Status(empresa, 14), "4|");                                             \
    /* service 13001 makes the payment a candidate of the S-1210; the */                                         \
    /* generator writes none for this bare payment, and the */                                                   \
    /* run does not call it generated */                                                                         \
    pl::ExecutarSQLDireto("UPDATE TERCEIROPGTOSERVICO SET CODIGOSERVICO = 13001");                               \
    EventosPeriodicos("1210");                                                                                   \
    EXPECT_EQ(transacoes(1, "S-1210"), 0);                                                                       \
    EXPECT_EQ(Linhas("Eventos S-1210 gerados com sucesso").size(), 0u);                                          \
    EXPECT_EQ(Linhas("Nenhum evento S-1210 novo gerado para a empresa 0001").size(), 1u);                        \
    EXPECT_EQ(Linhas("Eventos S-1299").size(), 0u);                                                              \
    /* no periodic event chosen: no query, no generator, the title alone */                                      \
    pl::ExecutarSQLDireto("DELETE FROM CALCAUTOETAPAEMP");                                                       \
    EventosPeriodicos("1202");                                                                                   \
    EXPECT_EQ(Linhas("Geração dos Eventos Periódicos.").size(), 1u);                                             \
    EXPECT_EQ(Linhas("TnmoxOGerarEventosIniciaisPeriodicos").size(), 0u);                                        \
    EXPECT_EQ(Linhas("Eventos ").size(), 0u);                                                                    \
    EXPECT_EQ(Linhas("Não serão gerados").size(), 0u);                                                           \
    for (int empresa : {1, 2}) EXPECT_EQ(Status(empresa, 14), "4|");                                             \
    /* company 1 failed an earlier step: no notice, and with company 2 out of */                                 \
    /* the phase-in nobody is handed to the generator */                                                         \
    controle.AtualizarStatusEtapaConfig(1, pl::tPreCheck, pl::tsecaErro, "falhou");                              \
    EventosPeriodicos("1299");                                                                                   \
    EXPECT_EQ(Linhas("Eventos ").size(), 0u);                                                                    \
    EXPECT_EQ(Linhas(erro2).size(), 1u);                                                                         \
    EXPECT_EQ(Linhas("TnmoxOGerarEventosIniciaisPeriodicos").size(), 0u);                                        \
    /* an indicator that is not a number stops the step */                                                       \
    EXPECT_THROW(EventosPeriodicos("1299", "x"), std::exception);                                                \
    EXPECT_FALSE(pl::nDMConexao()->EmTransacao());                                                               \
  }                                                                                                              \
                                                                                                                 \
  TEST_F(Fixture, RunPeriodsAreDeletedUnlessALaterCompetenceExists) {                                            \
    auto periodo = [](int empresa, int codigo, int a, int m, const char* fechado) {                              \
      pl::ExecutarSQLDireto(                                                                                     \
          "INSERT INTO PERIODOCALCULO (CODIGOEMPRESA, CODIGOPERCALCULO, CODIGOTIPOCALC, "                        \
          "COMPET, FECHADO) VALUES (:E, :P, 1, :C, :F)",                                                         \
          pl::VarArrayOf({empresa, codigo, pl::Variant::FromDate(pl::EncodeDate(a, m, 1)), fechado}));           \
    };                                                                                                           \
    periodo(1, 50, 2026, 7, "1");                                                                                \
    periodo(2, 50, 2026, 7, "0");                                                                                \
    periodo(2, 51, 2026, 8, "0"); /* company 2 already has August */                                             \
    pl::ExecutarSQLDireto(                                                                                       \
        "INSERT INTO FUNCPERCALCULO (CODIGOEMPRESA, CODIGOFUNCCONTR, CODIGOPERCALCULO) "                         \
        "SELECT CODIGOEMPRESA, CODIGOFUNCCONTR, 50 FROM FUNCCONTRATO WHERE CODIGOEMPRESA = 1");                  \
    auto& respostas = pl::TnRespostasDialogo::Instancia();                                                       \
    int perguntas = 0;                                                                                           \
    respostas.SetRegistro([&](const pl::TnRegistroDialogo&) { ++perguntas; });                                   \
    /* "Não" to the second question deletes nothing, silently */                                                \
    respostas.Limpar();                                                                                          \
    respostas.SetRegistro([&](const pl::TnRegistroDialogo&) { ++perguntas; });                                   \
    respostas.Adicionar("Você excluirá", "Sim");                                                                 \
    respostas.Adicionar("Pode existir Funcionários", "Não");                                                     \
    ExcluirPeriodos();                                                                                           \
    EXPECT_EQ(perguntas, 2);                                                                                     \
    EXPECT_EQ(Periodos(1, 50), 1);                                                                               \
    EXPECT_EQ(Linhas("Exclusão de Período").size(), 0u);                                                         \
    /* both "Sim": company 1 loses its period and the rows hanging on it */                                      \
    respostas.Limpar();                                                                                          \
    respostas.SetRegistro([&](const pl::TnRegistroDialogo&) { ++perguntas; });                                   \
    respostas.Adicionar("Você excluirá", "Sim");                                                                 \
    respostas.Adicionar("Pode existir Funcionários", "Sim");                                                     \
    ExcluirPeriodos("1");                                                                                        \
    EXPECT_EQ(Periodos(1, 50), 0);                                                                               \
    EXPECT_EQ(pl::ExecutarSQL("SELECT COUNT(*) FROM FUNCPERCALCULO WHERE CODIGOPERCALCULO = 50")                 \
                  ->Fields(0)                                                                                    \
                  ->AsInteger(),                                                                                 \
              0);                                                                                                \
    EXPECT_EQ(Periodos(2, 50), 1);                                                                               \
    EXPECT_EQ(Linhas("Exclusão de Período de Cálculo - 07/2026").size(), 1u);                                    \
    EXPECT_EQ(                                                                                                   \
        Linhas("Não Teve Exclusão de Período de Cálculo - 07/2026, pois há competência superior criada.")        \
            .size(),                                                                                             \
        1u);                                                                                                     \
    EXPECT_TRUE(arvore_.TemTipo(pl::ntMsgErro)); /* a refusal: the run does not end as done */                   \
    EXPECT_EQ(Linhas("Os Eventos do e-Social já foram agendados").size(), 1u); /* it was closed */               \
    EXPECT_EQ(Linhas("Contabilização - Limpeza dos Lançamentos Contábeis").size(), 1u);                          \
    /* nothing left to delete: the message alone, no question */                                                 \
    perguntas = 0;                                                                                               \
    pl::ExecutarSQLDireto("DELETE FROM PERIODOCALCULO WHERE CODIGOPERCALCULO IN (50, 51)");                      \
    ExcluirPeriodos();                                                                                           \
    EXPECT_EQ(perguntas, 0);                                                                                     \
    EXPECT_EQ(                                                                                                   \
        Linhas("Não foram localizados períodos de cálculo a serem excluídos com a competência informada!")       \
            .size(),                                                                                             \
        1u);                                                                                                     \
    /* a period the registration no longer finds is reported as not deleted */                                   \
    periodo(1, 50, 2026, 7, "0");                                                                                \
    pl::TnClassInfo info;                                                                                        \
    info.Nome = "TnMoxDMPeriodoCalculo";                                                                         \
    info.Fabrica = []() -> pl::TPersistentObj* { return new TnPeriodoCalculoTeste(); };                          \
    registros_.push_back(pl::nRegisterClass(info));                                                              \
    TnPeriodoCalculoTeste::Antes() = [] {                                                                        \
      pl::ExecutarSQLDireto("DELETE FROM PERIODOCALCULO WHERE CODIGOPERCALCULO = 50");                           \
    };                                                                                                           \
    ExcluirPeriodos();                                                                                           \
    TnPeriodoCalculoTeste::Antes() = nullptr;                                                                    \
    EXPECT_EQ(Linhas("Não Teve Exclusão de Período de Cálculo - 07/2026").size(), 1u);                           \
    EXPECT_TRUE(arvore_.TemTipo(pl::ntMsgErro));                                                                 \
    EXPECT_EQ(Linhas("Exclusão de Período de Cálculo").size(), 0u);                                              \
    /* a failing deletion rolls every deletion of the run back; in the cloud */                                  \
    /* nothing is asked */                                                                                       \
    periodo(1, 50, 2026, 7, "0");                                                                                \
    periodo(2, 50, 2026, 7, "0");                                                                                \
    TnPeriodoCalculoTeste::AoExcluir() = [](int empresa) {                                                       \
      if (empresa == 2) throw pl::Exception("falha ao excluir");                                                 \
    };                                                                                                           \
    respostas.Limpar();                                                                                          \
    perguntas = 0;                                                                                               \
    respostas.SetRegistro([&](const pl::TnRegistroDialogo&) { ++perguntas; });                                   \
    pl::SetEhCloud(true);                                                                                        \
    try {                                                                                                        \
      ExcluirPeriodos();                                                                                         \
      ADD_FAILURE() << "esperava a falha";                                                                       \
    } catch (const std::exception& e) {                                                                          \
      EXPECT_EQ(std::string(e.what()), "Error Message: falha ao excluir");                                       \
    }                                                                                                            \
    pl::SetEhCloud(false);                                                                                       \
    TnPeriodoCalculoTeste::AoExcluir() = nullptr;                                                                \
    respostas.SetRegistro(nullptr);                                                                              \
    respostas.Limpar();                                                                                          \
    EXPECT_EQ(perguntas, 0);                                                                                     \
    EXPECT_EQ(Periodos(1, 50), 1);                                                                               \
    EXPECT_EQ(Periodos(2, 50), 1);                                                                               \
    EXPECT_FALSE(pl::EhCalcAutoFolha());                                                                         \
  }                                                                                                              \
                                                                                                                 \
  TEST_F(Fixture, RevertDeletesTheRunsPeriodsThroughTheDeletionScreen) {                                         \
    pl::ExecutarSQLDireto("UPDATE CFGCALCAUTOINICIAL SET PASSOSEXECUCAO = 'CALCULO;GERCONTABEIS'");              \
    pl::ExecutarSQLDireto(kTodasSecoes[4]);                                                                      \
    for (int empresa : {1, 2}) {                                                                                 \
      pl::ExecutarSQLDireto(                                                                                     \
          "INSERT INTO PERIODOCALCULO (CODIGOEMPRESA, CODIGOPERCALCULO, CODIGOTIPOCALC, "                        \
          "COMPET) VALUES (:E, 50, 1, DATE '2026-07-01')",                                                       \
          pl::Variant(empresa));                                                                                 \
      pl::ExecutarSQLDireto(                                                                                     \
          "INSERT INTO FUNCPERCALCULO (CODIGOEMPRESA, CODIGOFUNCCONTR, CODIGOPERCALCULO) "                       \
          "SELECT CODIGOEMPRESA, CODIGOFUNCCONTR, 50 FROM FUNCCONTRATO WHERE CODIGOEMPRESA = :E",                \
          pl::Variant(empresa));                                                                                 \
    }                                                                                                            \
    auto& respostas = pl::TnRespostasDialogo::Instancia();                                                       \
    /* "Não" to the first question: nothing deleted */                                                          \
    respostas.Limpar();                                                                                          \
    respostas.Adicionar("Você excluirá", "Não");                                                                 \
    Reverter("15/07/2026");                                                                                      \
    EXPECT_EQ(Periodos(1, 50) + Periodos(2, 50), 2);                                                             \
    /* a date in the middle of the month: that month's periods and their rows go */                              \
    respostas.Limpar();                                                                                          \
    respostas.Adicionar("Você excluirá", "Sim");                                                                 \
    respostas.Adicionar("Pode existir Funcionários", "Sim");                                                     \
    Reverter("15/07/2026");                                                                                      \
    respostas.Limpar();                                                                                          \
    EXPECT_EQ(Periodos(1, 50) + Periodos(2, 50), 0);                                                             \
    EXPECT_EQ(pl::ExecutarSQL("SELECT COUNT(*) FROM FUNCPERCALCULO WHERE CODIGOPERCALCULO = 50")                 \
                  ->Fields(0)                                                                                    \
                  ->AsInteger(),                                                                                 \
              0);                                                                                                \
    EXPECT_EQ(Linhas("Exclusão de Período de Cálculo - 07/2026").size(), 1u); /* in the driver's tree */         \
    EXPECT_EQ(Linhas("Contabilização - Limpeza dos Lançamentos Contábeis").size(), 2u); /* posts: '1' */         \
    EXPECT_EQ(Periodos(1, 2), 1);                                                       /* June stays */         \
    /* nothing left: the deletion's message reaches the driver's tree */                                         \
    Reverter("07/2026");                                                                                         \
    EXPECT_EQ(                                                                                                   \
        Linhas("Não foram localizados períodos de cálculo a serem excluídos com a competência informada!")       \
            .size(),                                                                                             \
        1u);                                                                                                     \
    /* an unknown configuration stops before anything is removed */                                              \
    pl::ExecutarSQLDireto("UPDATE CFGCALCAUTOINICIAL SET CODIGOCONFIG = 9");                                     \
    EXPECT_THROW(Reverter("06/2025"), pl::Exception);                                                            \
    EXPECT_EQ(Periodos(1, 2), 1);                                                                                \
  }                                                                                                              \
                                                                                                                 \
  /* July from an empty month: the run creates both companies' periods, */                                       \
  /* calculates them and hands step 14 both companies; the revert removes */                                     \
  /* the periods and their results, and a second run records the same.   */                                      \
  TEST_F(Fixture, JulyRunFromAnEmptyMonthRevertedAndRunAgain) {                                                  \
    pl::ExecutarSQLDireto(                                                                                       \
        "DELETE FROM PERIODOCALCULO WHERE (CODIGOTIPOCALC = 1 AND COMPET = DATE '2025-07-01') "                  \
        "OR COMPET > DATE '2025-07-01'");                                                                        \
    Config("CALCULO", {"UPDATE CFGCALCAUTOCALCULO SET EVENTOSCALCAUTOGERAR = '1200;1299', TRANSDCTFWEB = 0 "     \
                       "WHERE CODIGOCONFIG = 1"});                                                               \
    for (int empresa : {1, 2})                                                                                   \
      pl::ExecutarSQLDireto(                                                                                     \
          "INSERT INTO ESOCIALCFG (CODIGOEMPRESA, DATAINICIAL, TIPOAMBIENTE, FASEAMENTO, "                       \
          "GEROUINICIAIS) VALUES (:E, DATE '2020-01-01', 1, 1, '1')",                                            \
          pl::Variant(empresa));                                                                                 \
    pl::ExecutarSQLDireto(                                                                                       \
        "INSERT INTO ESOCIALFASEAMENTO (TIPOAMBIENTE, CODIGOFASEAMENTO, TIPOEVENTO, DATA) "                      \
        "VALUES (1, 1, 3, DATE '2018-05-01')");                                                                  \
    /* every contract admitted by a processed S-2200, as its remuneration requires */                            \
    pl::ExecutarSQLDireto(                                                                                       \
        "INSERT INTO ESOCIALTRANSACAO (CODIGOEMPRESA, CODIGOESOCIALTRANSACAO, ESCRITURACAO, "                    \
        "EVENTO, STATUS, DATA) SELECT CODIGOEMPRESA, 9000000 + CODIGOEMPRESA * 1000 + "                          \
        "CODIGOFUNCCONTR, 1, 'S-2200', 8, DATAADM FROM FUNCCONTRATO");                                           \
    pl::ExecutarSQLDireto(                                                                                       \
        "INSERT INTO ESOCIALDADOSS2200 (CODIGOEMPRESA, CODIGOESOCIALTRANSACAO, "                                 \
        "CODIGOFUNCCONTR) SELECT CODIGOEMPRESA, 9000000 + CODIGOEMPRESA * 1000 + "                               \
        "CODIGOFUNCCONTR, CODIGOFUNCCONTR FROM FUNCCONTRATO");                                                   \
    /* the tax allocation the S-1200 of the published layout requires */                                         \
    for (auto [empresa, estab] : {std::pair{1, 1}, std::pair{2, 1}, std::pair{2, 2}})                            \
      pl::ExecutarSQLDireto(                                                                                     \
          "INSERT INTO CFGESTABMOXLOTACAO (CODIGOEMPRESA, CODIGOESTAB, COMPETINICIAL, "                          \
          "CODIGOLOTACAO) VALUES (:E, :S, DATE '2020-01-01', 1)",                                                \
          pl::VarArrayOf({empresa, estab}));                                                                     \
    auto julho = [](int empresa) {                                                                               \
      auto ds = pl::ExecutarSQL(                                                                                 \
          "SELECT CODIGOPERCALCULO FROM PERIODOCALCULO WHERE CODIGOEMPRESA = :E AND "                            \
          "CODIGOTIPOCALC = 1 AND COMPET = DATE '2025-07-01'",                                                   \
          pl::Variant(empresa));                                                                                 \
      return ds->IsEmpty() ? 0 : ds->Fields(0)->AsInteger();                                                     \
    };                                                                                                           \
    /* company, contract, event and value of the July results */                                                 \
    auto resultados = [](int empresa, int periodo) {                                                             \
      auto ds = pl::ExecutarSQL(                                                                                 \
          "SELECT CODIGOFUNCCONTR, CODIGOEVENTO, VALOREVENTO FROM CALCULOEVENTO WHERE "                          \
          "CODIGOEMPRESA = :E AND CODIGOPERCALCULO = :P ORDER BY 1, 2, 3",                                       \
          pl::VarArrayOf({empresa, periodo}));                                                                   \
      std::vector<std::string> r;                                                                                \
      for (ds->First(); !ds->Eof(); ds->Next())                                                                  \
        r.push_back(ds->Fields(0)->AsString() + "/" + ds->Fields(1)->AsString() + "=" +                          \
                    pl::FormatFloat("0.00", ds->Fields(2)->AsFloat()));                                          \
      return r;                                                                                                  \
    };                                                                                                           \
    for (int empresa : {1, 2}) ASSERT_EQ(julho(empresa), 0);                                                     \
    Executar("07/2025");                                                                                         \
    std::vector<std::vector<std::string>> primeiro;                                                              \
    for (int empresa : {1, 2}) {                                                                                 \
      SCOPED_TRACE("empresa " + std::to_string(empresa));                                                        \
      const int codigo = julho(empresa);                                                                         \
      ASSERT_NE(codigo, 0);                                                                                      \
      EXPECT_EQ(PeriodosCriados(empresa, 1).back(),                                                              \
                std::to_string(codigo) + "|01/07/2025|01/07/2025|31/07/2025|06/08/2025");                        \
      for (int etapa : {1, 2, 9, 3, 14}) EXPECT_EQ(Status(empresa, etapa), "4|") << "etapa " << etapa;           \
      primeiro.push_back(resultados(empresa, codigo));                                                           \
      EXPECT_FALSE(primeiro.back().empty());                                                                     \
    }                                                                                                            \
    /* the periodic-events step handed both companies of the competence to */                                    \
    /* the generator, which closed each one's July */                                                            \
    for (int empresa : {1, 2})                                                                                   \
      EXPECT_EQ(pl::ExecutarSQL("SELECT COUNT(*) FROM ESOCIALTRANSACAO T JOIN ESOCIALDADOSS1299 D ON "           \
                                "D.CODIGOEMPRESA = T.CODIGOEMPRESA AND D.CODIGOESOCIALTRANSACAO = "              \
                                "T.CODIGOESOCIALTRANSACAO WHERE T.CODIGOEMPRESA = :E AND D.COMPET = DATE "       \
                                "'2025-07-01'",                                                                  \
                                pl::VarArrayOf({empresa}))                                                       \
                    ->Fields(0)                                                                                  \
                    ->AsInteger(),                                                                               \
                1)                                                                                               \
          << empresa;                                                                                            \
    /* the revert, from the driver's button */                                                                   \
    const int codigo1 = julho(1), codigo2 = julho(2);                                                            \
    {                                                                                                            \
      auto& respostas = pl::TnRespostasDialogo::Instancia();                                                     \
      respostas.Limpar();                                                                                        \
      respostas.Adicionar("Você excluirá", "Sim");                                                               \
      respostas.Adicionar("Pode existir Funcionários", "Sim");                                                   \
      Reverter("07/2025");                                                                                       \
      respostas.Limpar();                                                                                        \
    }                                                                                                            \
    EXPECT_EQ(Linhas("Exclusão de Período de Cálculo - 07/2025").size(), 1u);                                    \
    for (auto [empresa, codigo] : {std::pair{1, codigo1}, std::pair{2, codigo2}}) {                              \
      EXPECT_EQ(julho(empresa), 0);                                                                              \
      EXPECT_TRUE(resultados(empresa, codigo).empty());                                                          \
      EXPECT_EQ(pl::ExecutarSQL("SELECT COUNT(*) FROM FUNCPERCALCULO WHERE CODIGOEMPRESA = :E AND "              \
                                "CODIGOPERCALCULO = :P",                                                         \
                                pl::VarArrayOf({empresa, codigo}))                                               \
                    ->Fields(0)                                                                                  \
                    ->AsInteger(),                                                                               \
                0);                                                                                              \
    }                                                                                                            \
    EXPECT_EQ(Periodos(1, 2), 1); /* June and its results stay */                                                \
    /* the same run again: the same periods and rows */                                                          \
    Executar("07/2025");                                                                                         \
    for (int empresa : {1, 2}) {                                                                                 \
      SCOPED_TRACE("empresa " + std::to_string(empresa));                                                        \
      const int codigo = julho(empresa);                                                                         \
      ASSERT_NE(codigo, 0);                                                                                      \
      EXPECT_EQ(resultados(empresa, codigo), primeiro[empresa - 1]);                                             \
    }                                                                                                            \
  }                                                                                                              \
                                                                                                                 \
  /* The two wizards: their pages, titles and flags, their menu actions, */                                      \
  /* and the execution wizard run through: the run's configuration and    */                                     \
  /* competence passed on to the pages after it.                          */                                     \
  TEST_F(Fixture, WizardsListTheirPagesAndTheExecutionWizardRunsThem) {                                          \
    auto paginas = [](const char* classe) {                                                                      \
      pl::TnComponent* dm = pl::CriarDMNovo(classe);                                                             \
      auto* w = dynamic_cast<pl::TnDMDovodOrozaWizard*>(dm);                                                     \
      std::vector<std::string> r;                                                                                \
      if (w) {                                                                                                   \
        w->CriarForm();                                                                                          \
        r.push_back("titulo=" + w->GetTituloWizard() +                                                           \
                    " pCodigoConfig=" + (w->Item("pCodigoConfig").Visible ? "visível" : "oculto"));              \
        for (const auto& p : w->Paginas())                                                                       \
          r.push_back(std::string(p.ParametroTela ? "DP " : "DM ") + p.NomeClasse + " \"" + p.Titulo +           \
                      "\" " + (p.Flag1 ? "1" : "0") + (p.ParametroTela ? "" : (p.Flag2 ? "1" : "0")));           \
      }                                                                                                          \
      pl::DestruirDMDefinitivo(dm);                                                                              \
      return r;                                                                                                  \
    };                                                                                                           \
    EXPECT_EQ(                                                                                                   \
        paginas("TnMoxDPWizardCalculoFolha"),                                                                    \
        (std::vector<std::string>{                                                                               \
            "titulo= pCodigoConfig=oculto", "DM TnMoxDMCfgCalcAutoInicial \"Configurações Iniciais\" 01",        \
            "DM TnMoxDMCfgCalcAutoCalculo \"Cálculo Folha\" 11", "DM TnMoxDMCfgCalcAutoGPS \"GPS\" 11",          \
            "DM TnMoxDMCfgCalcAutoGuiasFederais \"DARF\" 11",                                                    \
            "DM TnMoxDMCfgCalcAutoSindical \"Débito Sindical\" 11",                                              \
            "DM TnMoxDMCfgCalcAutoSEFIP \"SEFIP\" 11",                                                           \
            "DM TnMoxDMCfgCalcAutoGerContabeis \"Gerações Contábeis\" 11",                                       \
            "DM TnMoxDMCfgCalcAutoHolerite \"Holerite\" 11",                                                     \
            "DM TnMoxDMCfgCalcAutoExportSal \"Exportação de Holerites\" 11"}));                                  \
    const std::vector<std::string> execucao = {                                                                  \
        "titulo= pCodigoConfig=oculto", "DP TnMoxDPCalculoAutomatizadoFolha \"Execução\" 1",                     \
        "DP TnMoxDPExibeLogCalculoFolha \"Resultados\" 1",                                                       \
        "DP TnMoxDPEnviarFendoArquivosCalculo \"Enviar para o Fendo\" 1"};                                       \
    EXPECT_EQ(paginas("TnMoxDPWizardExecCalculoFolha"), execucao);                                               \
    pl::SetEhCloud(true);                                                                                        \
    auto nuvem = execucao;                                                                                       \
    nuvem[2] = "DM TnMoxDMCalcAutoEtapaEmp \"Resultados\" 11";                                                   \
    EXPECT_EQ(paginas("TnMoxDPWizardExecCalculoFolha"), nuvem);                                                  \
    pl::SetEhCloud(false);                                                                                       \
    pl::TnActionList acoes;                                                                                      \
    pl::GerarActions(acoes, [](pl::TnAction&) {});                                                               \
    for (auto [nome, caption] : {std::pair{"actTnMoxDPWizardCalculoFolha", "Wizard"},                            \
                                 std::pair{"actTnMoxDPWizardExecCalculoFolha", "Wizard Exec"}}) {                \
      const pl::TnAction* a = acoes.FindAction(nome);                                                            \
      ASSERT_NE(a, nullptr) << nome;                                                                             \
      EXPECT_EQ(a->Category, "04 Cálculo");                                                                      \
      EXPECT_EQ(a->Caption, caption);                                                                            \
      EXPECT_EQ(a->MenuIndex, 10);                                                                               \
      EXPECT_TRUE(a->ControlaDireito);                                                                           \
      EXPECT_EQ(a->ClassAreaTrabalho, "TnMoxDPAreaTrabalhoCalculoFolha");                                        \
    }                                                                                                            \
    /* the execution wizard: June's run, then the pages after it */                                              \
    ComTela("TnMoxDPWizardExecCalculoFolha", [&](pl::TnDMDovodOroza& tela) {                                     \
      auto& w = dynamic_cast<pl::TnDMDovodOrozaWizard&>(tela);                                                   \
      w.CriarForm();                                                                                             \
      w.Item("pCodigoConfig").SetValue("1");                                                                     \
      w.SetValor("CodigoCFG", pl::Variant("7")); /* of an earlier run: forgotten */                              \
      w.SetValor("pDataInicial", pl::Variant("06/2025"));                                                        \
      w.Executar();                                                                                              \
      EXPECT_EQ(w.GetValor("CodigoCFG").AsString(), "1");                                                        \
      EXPECT_EQ(w.GetValor("Compet").AsString(), pl::DateTimeToStr(pl::EncodeDate(2025, 6, 1)));                 \
    });                                                                                                          \
    for (int empresa : {1, 2}) EXPECT_EQ(Status(empresa, 3), "4|");                                              \
    /* the upload page is the system's own: no stand-in line */                                                  \
    EXPECT_EQ(Linhas("Recurso externo TnMoxDPEnviarFendoArquivosCalculo").size(), 0u);                           \
  }                                                                                                              \
                                                                                                                 \
  /* A holiday table that cannot be completed stops the creation with its */                                     \
  /* message: no holiday and no period is written.                         */                                    \
  TEST_F(Fixture, FailingHolidayCopyCreatesNoPeriod) {                                                           \
    pl::ExecutarSQLDireto("INSERT INTO EMPRESA (CODIGOEMPRESA, NOMEEMPRESA) VALUES (10, 'Empresa')");            \
    pl::ExecutarSQLDireto(                                                                                       \
        "INSERT INTO ESTAB (CODIGOEMPRESA, CODIGOESTAB, NOMEESTAB, DATAENCERATIV) VALUES "                       \
        "(10, 1, 'Matriz', DATE '2100-12-31')");                                                                 \
    pl::ExecutarSQLDireto("INSERT INTO TABELAFERIADO (CODIGOTABFERIADO, DETALHAFERIADO) VALUES (6, '1')");       \
    pl::ExecutarSQLDireto(                                                                                       \
        "INSERT INTO FERIADO (CODIGOTABFERIADO, DATAFERIADO) VALUES (6, DATE '2029-12-25')");                    \
    pl::ExecutarSQLDireto(                                                                                       \
        "INSERT INTO CFGESTABMOX (CODIGOEMPRESA, CODIGOESTAB, CODIGOTABFERESCALA) VALUES (10, 1, 6)");           \
    if (Tipo() == pl::TTipoCon::FireBird) {                                                                      \
      pl::ExecutarSQLDireto("CREATE EXCEPTION EX_FERIADO_TESTE 'falha forçada no feriado'");                     \
      pl::ExecutarSQLDireto(                                                                                     \
          "CREATE TRIGGER TR_FERIADO_TESTE FOR FERIADO BEFORE INSERT AS BEGIN "                                  \
          "EXCEPTION EX_FERIADO_TESTE; END");                                                                    \
    } else {                                                                                                     \
      pl::ExecutarSQLDireto(                                                                                     \
          "CREATE FUNCTION FN_FERIADO_TESTE() RETURNS TRIGGER AS $$ BEGIN "                                      \
          "RAISE EXCEPTION 'falha forçada no feriado'; END $$ LANGUAGE plpgsql");                                \
      pl::ExecutarSQLDireto(                                                                                     \
          "CREATE TRIGGER TR_FERIADO_TESTE BEFORE INSERT ON FERIADO FOR EACH ROW "                               \
          "EXECUTE FUNCTION FN_FERIADO_TESTE()");                                                                \
    }                                                                                                            \
    try {                                                                                                        \
      CriarPeriodos("1", "07/2030", "", "10");                                                                   \
      ADD_FAILURE() << "esperava a falha";                                                                       \
    } catch (const std::exception& e) {                                                                          \
      EXPECT_EQ(std::string(e.what()), "Ocorreu erro ao copiar a tabela de feriados!");                          \
    }                                                                                                            \
    EXPECT_TRUE(PeriodosCriados(10, 1).empty());                                                                 \
    EXPECT_EQ(                                                                                                   \
        pl::ExecutarSQL("SELECT COUNT(*) FROM FERIADO WHERE CODIGOTABFERIADO = 6")->Fields(0)->AsInteger(),      \
        1);                                                                                                      \
    EXPECT_FALSE(pl::nDMConexao()->EmTransacao());                                                               \
  }                                                                                                              \
                                                                                                                 \
  TEST_F(Fixture, CloudRevertDescribesTheRunAndChangesNothing) {                                                 \
    pl::ExecutarSQLDireto("UPDATE CFGCALCAUTOINICIAL SET PASSOSEXECUCAO = 'CALCULO'");                           \
    auto descrever = [&]() -> std::string {                                                                      \
      ComTela("TnMoxDPCalculoAutomatizadoFolha", [&](pl::TnDMDovodOroza& tela) {                                 \
        tela.CriarForm();                                                                                        \
        tela.Item("pCodigoConfig").SetValue("1");                                                                \
        tela.Item("pCodigoTipoCalc").SetValue("1");                                                              \
        tela.Item("pDataInicial").SetValue("15/06/2025");                                                        \
        pl::ConfigSaida().Pasta = pasta_.string();                                                               \
        tela.GetForm().ClicarBotao("actReverterProcessoCloud");                                                  \
      });                                                                                                        \
      std::ifstream f(pasta_ / "ReverterProcessoCloud.json");                                                    \
      std::stringstream t;                                                                                       \
      t << f.rdbuf();                                                                                            \
      return t.str();                                                                                            \
    };                                                                                                           \
    const auto antes = PeriodosCriados(1, 1);                                                                    \
    pl::SetEhCloud(true);                                                                                        \
    const std::string doc = descrever();                                                                         \
    pl::SetEhCloud(false);                                                                                       \
    EXPECT_EQ(doc, "{\"CODIGOTIPOCALC\":\"1\",\"COMPETENCIA\":\"" +                                              \
                       pl::FormatDateTime("", pl::EncodeDate(2025, 6, 1)) +                                      \
                       "\",\"CODIGOGRUPOPROC\":\"1\",\"EMPRESAS\":\"\",\"INTEGRACAOCONTABIL\":\"\","             \
                       "\"SITUACAO\":\"Concluido\"}");                                                           \
    EXPECT_EQ(Linhas("Descrição da reversão gravada em: ").size(), 1u);                                          \
    EXPECT_EQ(PeriodosCriados(1, 1), antes);                                                                     \
    /* outside the cloud build the button is not there */                                                        \
    fs::remove(pasta_ / "ReverterProcessoCloud.json");                                                           \
    EXPECT_ANY_THROW(descrever());                                                                               \
  }                                                                                                              \
                                                                                                                 \
  TEST_F(Fixture, PeriodCreationByCompanyAndItsPaymentDates) {                                                   \
    for (int e : {10, 11, 12, 13, 14}) {                                                                         \
      pl::ExecutarSQLDireto("INSERT INTO EMPRESA (CODIGOEMPRESA, NOMEEMPRESA) VALUES (:E, 'Empresa')",           \
                            pl::Variant(e));                                                                     \
      pl::ExecutarSQLDireto(                                                                                     \
          "INSERT INTO ESTAB (CODIGOEMPRESA, CODIGOESTAB, NOMEESTAB, DATAENCERATIV) "                            \
          "VALUES (:E, 1, 'Matriz', :D)",                                                                        \
          pl::VarArrayOf(                                                                                        \
              {e, e == 13 ? pl::Variant::FromDate(pl::EncodeDate(2100, 12, 31)) : pl::Variant::Null()}));        \
    }                                                                                                            \
    auto periodo = [](int empresa, int codigo, int tipo, int a, int m) {                                         \
      pl::ExecutarSQLDireto(                                                                                     \
          "INSERT INTO PERIODOCALCULO (CODIGOEMPRESA, CODIGOPERCALCULO, CODIGOTIPOCALC, "                        \
          "COMPET) VALUES (:E, :P, :T, :C)",                                                                     \
          pl::VarArrayOf({empresa, codigo, tipo, pl::Variant::FromDate(pl::EncodeDate(a, m, 1))}));              \
    };                                                                                                           \
    periodo(11, 4, 1, 2030, 5); /* two months back */                                                            \
    periodo(12, 7, 1, 2030, 7); /* already there */                                                              \
    periodo(13, 9, 1, 2030, 6); /* the month before, paid within the month */                                    \
    pl::ExecutarSQLDireto("INSERT INTO CFGEMPRESAMOX (CODIGOEMPRESA, PGTOFOLHAMENSALADTO) VALUES (13, 1)");      \
    /* holiday tables: company 10's establishment has no end of activity */                                      \
    for (int t : {5, 6}) {                                                                                       \
      pl::ExecutarSQLDireto("INSERT INTO TABELAFERIADO (CODIGOTABFERIADO, DETALHAFERIADO) VALUES (:T, '1')",     \
                            pl::Variant(t));                                                                     \
      pl::ExecutarSQLDireto(                                                                                     \
          "INSERT INTO FERIADO (CODIGOTABFERIADO, DATAFERIADO) VALUES (:T, DATE '2029-12-25')",                  \
          pl::Variant(t));                                                                                       \
    }                                                                                                            \
    pl::ExecutarSQLDireto(                                                                                       \
        "INSERT INTO CFGESTABMOX (CODIGOEMPRESA, CODIGOESTAB, CODIGOTABFERESCALA) VALUES (10, 1, 5)");           \
    pl::ExecutarSQLDireto(                                                                                       \
        "INSERT INTO CFGESTABMOX (CODIGOEMPRESA, CODIGOESTAB, CODIGOTABFERESCALA) VALUES (13, 1, 6)");           \
    auto lista = pl::ExecutarSQL("SELECT CODIGOEMPRESA FROM EMPRESA WHERE CODIGOEMPRESA >= 10 ORDER BY 1");      \
    pl::SetEhCalcAutoFolha(true);                                                                                \
    auto& controle = pl::ControleCalcAutoEtapaEmp();                                                             \
    controle.CodigoConfig = 1;                                                                                   \
    controle.IniciarControleEtapas(*lista, ";2;9");                                                              \
    /* an unreadable competence or type is refused and writes nothing */                                         \
    auto recusa = [&](const char* tipo, const char* compet) {                                                    \
      try {                                                                                                      \
        CriarPeriodos(tipo, compet);                                                                             \
      } catch (const pl::EnParam&) {                                                                             \
        return true;                                                                                             \
      }                                                                                                          \
      return false;                                                                                              \
    };                                                                                                           \
    EXPECT_TRUE(recusa("1", "13/2030"));                                                                         \
    EXPECT_TRUE(recusa("x", "07/2030"));                                                                         \
    EXPECT_TRUE(recusa("999", "07/2030"));                                                                       \
    /* an impossible payment date, a company that does not exist: refused naming them */                         \
    auto recusaCom = [&](const char* tipo, const char* pagamento, const char* empresas) -> std::string {         \
      try {                                                                                                      \
        CriarPeriodos(tipo, "07/2030", pagamento, empresas);                                                     \
      } catch (const pl::EnParam& e) {                                                                           \
        return e.what();                                                                                         \
      }                                                                                                          \
      return "";                                                                                                 \
    };                                                                                                           \
    EXPECT_NE(recusaCom("8", "31/02/2030", "10..13").find("Data de Pagamento inválida: \"31/02/2030\""),         \
              std::string::npos);                                                                                \
    EXPECT_NE(recusaCom("1", "", "10;77").find("Empresa(s) não cadastrada(s): 77."), std::string::npos);         \
    EXPECT_TRUE(PeriodosCriados(10, 1).empty());                                                                 \
    EXPECT_TRUE(PeriodosCriados(10, 8).empty());                                                                 \
    CriarPeriodos("1", "07/2030");                                                                               \
    /* no period yet: code 1, paid on the fifth working day of August */                                         \
    EXPECT_EQ(PeriodosCriados(10, 1),                                                                            \
              (std::vector<std::string>{"1|01/07/2030|01/07/2030|31/07/2030|06/08/2030"}));                      \
    EXPECT_EQ(PeriodosCriados(11, 1).size(), 1u);                                                                \
    EXPECT_EQ(Status(11, 2),                                                                                     \
              "3|Não Teve Criação de Período de Cálculo - 07/2030, Pois à Competência Anterior "          \
              "Não Está Criada.");                                                                               \
    EXPECT_EQ(Status(12, 2), "2|Já Existe Período de Cálculo Criado! - 07/2030.");                               \
    /* paid within the month: the month's last day */                                                            \
    EXPECT_EQ(PeriodosCriados(13, 1).back(), "10|01/07/2030|01/07/2030|31/07/2030|31/07/2030");                  \
    for (int e : {10, 13}) EXPECT_EQ(Status(e, 2), "4|");                                                        \
    EXPECT_EQ(Linhas("Criação de Período de Cálculo - 07/2030").size(), 1u);                                     \
    /* holidays: the table of the establishment still active was completed */                                    \
    auto feriados = [](int t) {                                                                                  \
      return pl::ExecutarSQL(                                                                                    \
                 "SELECT COUNT(*) FROM FERIADO WHERE CODIGOTABFERIADO = :T AND "                                 \
                 "DATAFERIADO = DATE '2030-12-25'",                                                              \
                 pl::Variant(t))                                                                                 \
          ->Fields(0)                                                                                            \
          ->AsInteger();                                                                                         \
    };                                                                                                           \
    EXPECT_EQ(feriados(5), 0);                                                                                   \
    EXPECT_EQ(feriados(6), 1);                                                                                   \
    /* types 8 and 20: one code above the highest of the selected companies */                                   \
    CriarPeriodos("8", "08/2030", "20/08/2030");                                                                 \
    for (int e : {10, 13})                                                                                       \
      EXPECT_EQ(PeriodosCriados(e, 8),                                                                           \
                (std::vector<std::string>{"11|01/08/2030|01/08/2030|31/08/2030|20/08/2030"}))                    \
          << e;                                                                                                  \
    /* configured rules: the advance of 03/2024 falls in April's competence; */                                  \
    /* the vacation bonus paid on day 31 of a 30-day month gets the 30th */                                      \
    pl::ExecutarSQLDireto("UPDATE CFGCALCAUTOINICIAL SET PERFILCALCULO = 2 WHERE CODIGOCONFIG = 1");             \
    pl::ExecutarSQLDireto(                                                                                       \
        "UPDATE CFGCALCAUTOCALCULO SET MESCOMPETADIANTAMENTO = 1, MESCOMPETABONO = 1, "                          \
        "DATAPGTOABONO = 31 WHERE CODIGOCONFIG = 1");                                                            \
    periodo(14, 30, 8, 2024, 2);                                                                                 \
    pl::ExecutarSQLDireto("INSERT INTO CFGEMPRESAMOX (CODIGOEMPRESA, PGTOFOLHAMENSALADTO) VALUES (14, 1)");      \
    CriarPeriodos("8", "03/2024", "20/03/2024", "14");                                                           \
    EXPECT_EQ(PeriodosCriados(14, 8).back(), "31|01/04/2024|01/04/2024|30/04/2024|20/03/2024");                  \
    CriarPeriodos("8", "04/2024", "20/04/2024", "14");                                                           \
    EXPECT_EQ(PeriodosCriados(14, 8).size(), 2u); /* April is there already */                                   \
    EXPECT_EQ(Linhas("Já Existe Período de Cálculo Criado! - 04/2024.").size(), 1u);                             \
    CriarPeriodos("15", "03/2024", "", "14");                                                                    \
    EXPECT_EQ(PeriodosCriados(14, 15).back(), "32|01/04/2024|01/04/2024|30/04/2024|30/04/2024");                 \
  }                                                                                                              \
                                                                                                                 \
  TEST_F(Fixture, PeriodCreationNamesTheCompanyWithoutEstablishmentOne) {                                        \
    for (int e : {10, 11}) {                                                                                     \
      pl::ExecutarSQLDireto("INSERT INTO EMPRESA (CODIGOEMPRESA, NOMEEMPRESA) VALUES (:E, 'Empresa')",           \
                            pl::Variant(e));                                                                     \
      /* 11 has only a branch */                                                                                 \
      pl::ExecutarSQLDireto(                                                                                     \
          "INSERT INTO ESTAB (CODIGOEMPRESA, CODIGOESTAB, NOMEESTAB) VALUES (:E, :S, 'E')",                      \
          pl::VarArrayOf({e, e == 10 ? 1 : 2}));                                                                 \
    }                                                                                                            \
    const std::string semMatriz =                                                                                \
        "Não Teve Criação de Período de Cálculo - 07/2030, Pois a Empresa Não Tem o Estabelecimento 1 "    \
        "(Matriz).";                                                                                             \
    CriarPeriodos("1", "07/2030", "", "10;11");                                                                  \
    EXPECT_EQ(PeriodosCriados(10, 1).size(), 1u);                                                                \
    EXPECT_TRUE(PeriodosCriados(11, 1).empty());                                                                 \
    EXPECT_EQ(Linhas(semMatriz).size(), 1u);                                                                     \
    /* alone, the run still says why it created nothing */                                                       \
    CriarPeriodos("1", "07/2030", "", "11");                                                                     \
    EXPECT_EQ(Linhas(semMatriz).size(), 1u);                                                                     \
    EXPECT_TRUE(PeriodosCriados(11, 1).empty());                                                                 \
  }                                                                                                              \
                                                                                                                 \
  TEST_F(Fixture, PeriodPaymentOnTheFifthWorkingDayCountsTheEstablishmentsHolidays) {                            \
    /* CLT art. 459 § 1: the fifth working day of the next month, Saturdays counted, */                         \
    /* Sundays and the holidays of establishment 1's table (the demo's table 1) not. */                          \
    for (int e : {10, 11, 12, 13}) {                                                                             \
      pl::ExecutarSQLDireto("INSERT INTO EMPRESA (CODIGOEMPRESA, NOMEEMPRESA) VALUES (:E, 'Empresa')",           \
                            pl::Variant(e));                                                                     \
      pl::ExecutarSQLDireto(                                                                                     \
          "INSERT INTO ESTAB (CODIGOEMPRESA, CODIGOESTAB, NOMEESTAB, DATAENCERATIV) "                            \
          "VALUES (:E, 1, 'Matriz', DATE '2100-12-31')",                                                         \
          pl::Variant(e));                                                                                       \
      if (e != 13)                                                                                               \
        pl::ExecutarSQLDireto(                                                                                   \
            "INSERT INTO CFGESTABMOX (CODIGOEMPRESA, CODIGOESTAB, CODIGOTABFERESCALA) "                          \
            "VALUES (:E, 1, 1)",                                                                                 \
            pl::Variant(e));                                                                                     \
    }                                                                                                            \
    /* January 2026: Thu 1 New Year, Fri 2, Sat 3, Mon 5, Tue 6, Wed 7 */                                        \
    CriarPeriodos("1", "12/2025", "", "10");                                                                     \
    EXPECT_EQ(PeriodosCriados(10, 1),                                                                            \
              (std::vector<std::string>{"1|01/12/2025|01/12/2025|31/12/2025|07/01/2026"}));                      \
    /* April 2026: Wed 1, Thu 2, Fri 3 Good Friday, Sat 4, Mon 6, Tue 7 */                                       \
    CriarPeriodos("1", "03/2026", "", "11");                                                                     \
    EXPECT_EQ(PeriodosCriados(11, 1),                                                                            \
              (std::vector<std::string>{"1|01/03/2026|01/03/2026|31/03/2026|07/04/2026"}));                      \
    /* May 2026: Fri 1 May Day, Sat 2, Mon 4, Tue 5, Wed 6, Thu 7 (Tiradentes is April's) */                     \
    CriarPeriodos("1", "04/2026", "", "12");                                                                     \
    EXPECT_EQ(PeriodosCriados(12, 1),                                                                            \
              (std::vector<std::string>{"1|01/04/2026|01/04/2026|30/04/2026|07/05/2026"}));                      \
    /* without a holiday table only Sundays are out: Jan 1, 2, 3, 5, 6 */                                        \
    CriarPeriodos("1", "12/2025", "", "13");                                                                     \
    EXPECT_EQ(PeriodosCriados(13, 1),                                                                            \
              (std::vector<std::string>{"1|01/12/2025|01/12/2025|31/12/2025|06/01/2026"}));                      \
  }

}  // namespace teste_calcauto
