/*
 * Lets the user enter payment dates for one contract's FGTS rows and fills in the collected
 * amounts from those owed. DepoisConfigurar creates the data module, replaces its handlers with
 * this screen's and ties a grid to its dataset; Executar then loads and filters the rows. On each
 * post BeforePost completes the row and has the module keep a copy, and AfterPost calls the
 * module's original handler to save it, reloads and filters again. FRecusou carries a refusal from
 * BeforePost to AfterPost, and FGravou widens the filter once a row has been accepted.
 */
#include "staffdesk/declarations/sefip/nMoxDPFGTSRecolhIndiv.h"

#include "platform/core/ClassRegistry.h"
#include "platform/core/DateUtils.h"
#include "platform/core/Exceptions.h"
#include "platform/core/ExternalVars.h"
#include "platform/core/StrUtils.h"
#include "platform/data/ClientDataSet.h"
#include "platform/screens/Grade.h"
#include "platform/screens/Painel.h"
#include "staffdesk/declarations/sefip/nMoxDMFGTSFuncCompet.h"
#include "staffdesk/declarations/sefip/nmoxDPFGTSRecolhColet.h"

namespace staffdesk {

namespace {

using pl::TnTipoValor;

const pl::ParamItemDef kForm[] = {
    {.Alias = "CodigoEmpresa", .Caption = "Empresa", .Dicionario = "CodigoEmpresa", .Hint = "Empresa",
     .Tipo = TnTipoValor::Inteiro},
    {.Alias = "CompetIni", .Caption = "Competência Inicial", .Dicionario = "DICDATAMESANO",
     .Hint = "Mês/Ano de Competência Inicial", .Tipo = TnTipoValor::MesAno},
    {.Alias = "CompetFim", .Caption = "Competência Final", .Dicionario = "DICDATAMESANO",
     .Hint = "Mês/Ano de Competência Final", .Tipo = TnTipoValor::MesAno},
    {.Alias = "Origem", .Caption = "Origem", .CtrlType = pl::ntcComboBox, .CtrlNameValues = "Normal=1;13º Salário=2;Ambos=3",
     .Tipo = TnTipoValor::Opcao},
    {.Alias = "CodigoFuncContr", .Caption = "Contrato", .Dicionario = "CodigoFuncContr", .Hint = "Código do Contrato",
     .Tipo = TnTipoValor::Inteiro},
};

// The company and contract, which are the same for all rows shown, and the columns BeforePost
// fills by itself. Together with the read-only list below this covers every column of the module's
// query except DATAPGTOFGTS, the one left for the user to edit.
const char* const kOcultos[] = {"CODIGOEMPRESA",   "CodigoFuncContr",    "DATAVCTOFGTS",     "VALORNORMRECOL",
                                "VALOR13RECOL",    "VALORADICNORMRECOL", "VALORADIC13RECOL", "BASENORMRECOL",
                                "BASE13RECOL"};
const char* const kSomenteLeitura[] = {"COMPET",        "BASENORMDEVIDA", "VALORNORMDEVIDO",  "VALORADICNORMDEV",
                                       "BASE13DEVIDA", "VALOR13DEVIDO",  "VALORADIC13DEVIDO"};

// An empty or non-numeric variable gives company 0.
int EmpresaAtiva() { return pl::StrToIntDef(pl::Trim(pl::PegarValorExternalVar("gCodigoEmpresa")), 0); }

}  // namespace

TnMoxDPFGTSRecolhIndiv::TnMoxDPFGTSRecolhIndiv() = default;
TnMoxDPFGTSRecolhIndiv::~TnMoxDPFGTSRecolhIndiv() = default;

void TnMoxDPFGTSRecolhIndiv::GerarPrincAction(const pl::TnClassInfo& c, pl::TnActionList& l,
                                              const pl::TnNotifyEvent& e) {
  pl::TnAction& a = pl::NovaAction(c, l, e);
  a.Category = "05 Impostos\\020 FGTS";
  a.SetCaption("Recolhimento Individual");
  a.MenuIndex = 30;
}

std::span<const pl::ParamItemDef> TnMoxDPFGTSRecolhIndiv::FormParams() const { return kForm; }

void TnMoxDPFGTSRecolhIndiv::DepoisConfigurar(pl::TnFrmVisual& form) {
  TnDMDeclaracao::DepoisConfigurar(form);
  form.Caption = "Recolhimento de FGTS Individual";
  // The cast gives null if the class created under this name is another type, and the screen then
  // stops here instead of failing at first use.
  FDM = dynamic_cast<TnMoxDMFGTSFuncCompet*>(pl::CriarDMNovo("TnMoxDMFGTSFuncCompet"));
  if (!FDM) throw pl::Exception("TnMoxDPFGTSRecolhIndiv: módulo TnMoxDMFGTSFuncCompet não disponível");
  FDM->SetTipoForm(1);
  FDM->Abrir(EmpresaAtiva());
  // The module's own handler, which saves the row, must be kept before it is replaced; AfterPost
  // calls it through FAfterPost, and without it nothing would reach the database.
  FAfterPost = FDM->AfterPost;
  FDM->AfterPost = [this](pl::TnClientDataSet& ds) { AfterPost(ds); };
  FDM->BeforePost = [this](pl::TnClientDataSet& ds) { BeforePost(ds); };
  // Rows can only be edited here: a new record is refused by raising EAbort, to which the grid's
  // OnNewRecord also leads.
  FDM->BeforeInsert = [](pl::TnClientDataSet&) { throw pl::EAbort(); };
  FDM->OnFilterRecord = [this](const pl::TnClientDataSet& ds) { return FilterRecord(ds); };

  pl::TnClientDataSet& ds = FDM->nClientDataSet();
  pl::TnGradeTela& g = form.CriarGrade(&ds, "FGTSFuncCompet");
  FGrade = &g;
  g.Caption = "Recolhimento Individual";
  g.SetChave("COMPET");
  g.PermiteIncluir = false;
  g.PermiteExcluir = false;
  std::string ocultos, leitura;
  // Each column is set both in the module and in the grid; the grid takes the names as one list
  // joined by semicolons, such as "COMPET;BASENORMDEVIDA".
  for (const char* c : kOcultos) {
    FDM->EdVisibleField(c, false);
    ocultos += std::string(ocultos.empty() ? "" : ";") + c;
  }
  for (const char* c : kSomenteLeitura) {
    FDM->EdEnabledField(c, false);
    leitura += std::string(leitura.empty() ? "" : ";") + c;
  }
  g.SetColunasOcultas(ocultos);
  g.SetColunasReadOnly(leitura);
  // The grid's events go through the module's handlers rather than straight to this class, so a
  // handler replaced later in the module takes effect in the grid too.
  g.OnNewRecord = [this](pl::TnClientDataSet& d) { FDM->BeforeInsert(d); };
  g.BeforePost = [this](pl::TnClientDataSet& d) { FDM->BeforePost(d); };
  g.AfterPost = [this](pl::TnClientDataSet& d) { FDM->AfterPost(d); };
  FDM->ConfigurarActionForm({0, 1, 2, 3, 7, 13});

  // A condition that is never true keeps the grid empty until Executar sets the real one.
  FFiltro = "1 = 0";
  ds.SetFilter(FFiltro);
  ds.SetFiltered(true);
  SetControlValues("CodigoEmpresa", pl::PegarValorExternalVar("gCodigoEmpresa"));
}

// Before a save only unpaid rows pass. Once FGravou is set paid ones pass too, so the row just
// posted does not vanish from the grid.
bool TnMoxDPFGTSRecolhIndiv::FilterRecord(const pl::TnClientDataSet& ds) const {
  return FGravou || ds.FieldByName("DATAPGTOFGTS")->IsNull();
}

// Combines the period and contract with the unpaid rule. With FGravou false, a filter F becomes
// "(F) and DATAPGTOFGTS IS NULL"; with it true, F is used alone. Filtering is switched off while
// the text changes.
void TnMoxDPFGTSRecolhIndiv::AplicarFiltro() {
  pl::TnClientDataSet& ds = FDM->nClientDataSet();
  // the filter-record rule as a condition of the dataset's filter
  ds.SetFiltered(false);
  ds.SetFilter(FGravou ? FFiltro : "(" + FFiltro + ") and DATAPGTOFGTS IS NULL");
  ds.SetFiltered(true);
}

void TnMoxDPFGTSRecolhIndiv::Executar() {
  TnDMDeclaracao::Executar();
  if (!FDM) throw pl::Exception("TnMoxDPFGTSRecolhIndiv: tela não configurada");
  pl::TnClientDataSet& ds = FDM->nClientDataSet();
  // The old filter is lifted before the rows are read again, so that the previous run's conditions
  // do not apply to the new ones.
  ds.SetFiltered(false);
  FDM->Abrir(EmpresaAtiva());
  // Both ends of the period are included, and the contract must match exactly.
  FFiltro = "COMPET >= " + pl::ValorParaFiltro(pl::Variant::FromDate(Item("CompetIni").AsDate()), pl::ftDate) +
            " and COMPET <= " + pl::ValorParaFiltro(pl::Variant::FromDate(Item("CompetFim").AsDate()), pl::ftDate) +
            " and CodigoFuncContr = " + pl::ValorParaFiltro(pl::Variant(Inteiro("CodigoFuncContr")), pl::ftInteger);
  // Each run starts again with unpaid rows only, whatever was saved in the run before.
  FGravou = false;
  AplicarFiltro();
}

// A row without a payment date is marked as refused and left unchanged. Otherwise the amounts owed
// are copied to the collected ones, the due date is set and the row is handed to the module for
// saving.
void TnMoxDPFGTSRecolhIndiv::BeforePost(pl::TnClientDataSet& ds) {
  FRecusou = ds.FieldByName("DATAPGTOFGTS")->IsNull();
  if (FRecusou) return;  // refused without a message: nothing is saved
  auto copiar = [&](const char* destino, const char* origem) {
    ds.FieldByName(destino)->SetValue(ds.FieldByName(origem)->AsVariant());
  };
  const int origem = Inteiro("Origem");
  // Origem 1 copies only the normal amounts, 2 only those of the 13th salary, and 3 passes both
  // tests and copies both groups. Columns of a group not chosen keep their values.
  if (origem != 2) {
    copiar("VALORNORMRECOL", "VALORNORMDEVIDO");
    copiar("VALORADICNORMRECOL", "VALORADICNORMDEV");
    copiar("BASENORMRECOL", "BASENORMDEVIDA");
  }
  if (origem != 1) {
    copiar("VALOR13RECOL", "VALOR13DEVIDO");
    copiar("VALORADIC13RECOL", "VALORADIC13DEVIDO");
    copiar("BASE13RECOL", "BASE13DEVIDA");
  }
  // The due date follows from the row's competence by the same rule as the collective posting, so
  // a change there also changes this screen.
  ds.FieldByName("DATAVCTOFGTS")->SetValue(pl::Variant::FromDate(
      TnmoxDPFGTSRecolhColet::DataVencimento(ds.FieldByName("COMPET")->AsDateTime())));
  // Must come after the copies above: the module saves this snapshot, not the dataset's current
  // row.
  FDM->GuardarLinha(ds);
  FGravou = true;
}

void TnMoxDPFGTSRecolhIndiv::AfterPost(pl::TnClientDataSet& ds) {
  // Ends a refused post without saving or reloading, and clears the mark.
  if (FRecusou) {
    FRecusou = false;
    return;
  }
  if (FAfterPost) FAfterPost(ds);
  // The reload comes after the save so that it reads the stored amounts; the look-up is refreshed
  // as well, and the filter is set last, when FGravou is already true.
  pl::AtualizarDM("TnMoxDMFGTSFuncCompet", "", EmpresaAtiva());
  pl::AtualizarDM("TnMoxDCFGTSFuncCompet", "", EmpresaAtiva());
  AplicarFiltro();
}

// The module's handlers point to this object, so the module is destroyed along with the screen.
// FDM is cleared first: nothing reaches a module being destroyed through it, and a second call
// does nothing to it. A screen never configured has no module to destroy.
void TnMoxDPFGTSRecolhIndiv::DataModuleDestroy() {
  TnDMDeclaracao::DataModuleDestroy();
  if (FDM) {
    pl::TnComponent* dm = FDM;
    FDM = nullptr;
    pl::DestruirDMDefinitivo(dm);
  }
}

}  // namespace staffdesk

PL_REGISTER_CLASS(staffdesk::TnMoxDPFGTSRecolhIndiv);
