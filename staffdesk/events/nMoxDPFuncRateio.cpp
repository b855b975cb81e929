#include "staffdesk/events/nMoxDPFuncRateio.h"

#include <map>
#include <vector>

#include "platform/core/ClassRegistry.h"
#include "platform/core/Exceptions.h"
#include "platform/core/ExternalVars.h"
#include "platform/core/Format.h"
#include "platform/core/Rounding.h"
#include "platform/core/StrUtils.h"
#include "platform/db/Conexao.h"
#include "platform/db/ExecutarSQL.h"
#include "platform/db/SQLDataSet.h"
#include "platform/db/SqlFiltros.h"
#include "platform/screens/Grade.h"
#include "platform/screens/Painel.h"
#include "platform/ui/Progresso.h"

using namespace pl;

namespace staffdesk {

namespace {

// The lookup of the other company's name, as the grid's look-up column shows it.
Variant NomeOutraEmpresa(int empresa, int outra) {
  auto q = ExecutarSQL(
      "SELECT O.NOMEOUTEMP FROM OUTRAEMPEMP E JOIN OUTRAEMPRESA O ON O.CODIGOOUTEMP = E.CODIGOOUTEMP "
      " WHERE E.CODIGOEMPRESA = :E AND E.CODIGOOUTEMP = :O",
      VarArrayOf({empresa, outra}));
  return q->IsEmpty() ? Variant::Null() : q->Fields(0)->AsVariant();
}

bool Ligado(const char* variavel) { return Trim(PegarValorExternalVar(variavel)) == "1"; }

}  // namespace

// The default cost centre of an other company, read from its registration.
std::int64_t BuscarCentroCustoPadrao(int empresa, int outraEmpresa) {
  const Variant v = nDMSQLDataSet().PegarValorCampo(
      "OUTRAEMPEMP", "CENTROCUSTOPADRAO",
      "CODIGOEMPRESA = " + InteiroParaSQL(empresa) + " AND CODIGOOUTEMP = " + InteiroParaSQL(outraEmpresa));
  return v.IsClear() ? 0 : v.AsInt64();
}

void TnMoxDPFuncRateio::GerarPrincAction(const TnClassInfo& c, TnActionList& l, const TnNotifyEvent& e) {
  TnAction& a = NovaAction(c, l, e);
  a.Category = "04 Cálculo\\050 Rateios\\";
  a.SetCaption("Lançamento Coletivo");
  a.MenuIndex = 5;
}

const ParamItemDef TnMoxDPFuncRateio::Form[] = {
    {.Alias = "pCodigoEmpresa", .Visible = false, .Tipo = TnTipoValor::Inteiro},
    {.Alias = "pCompetInicial", .Dicionario = "DICDATAMESANO", .Requerid = true},
    {.Alias = "pCodigoEstab", .Dicionario = "CodigoEstab", .Tipo = TnTipoValor::Intervalo},
    {.Alias = "pClassifOrgan", .Caption = "Organograma", .Tipo = TnTipoValor::Intervalo},
    {.Alias = "pCodigoFuncContr", .Dicionario = "CODIGOFUNCCONTR", .Hint = "Código do Funcionário",
     .Tipo = TnTipoValor::Intervalo},
};

std::span<const ParamItemDef> TnMoxDPFuncRateio::FormParams() const { return Form; }

void TnMoxDPFuncRateio::DataModuleCreate() {
  TnDMDovodOrozaTab::DataModuleCreate();
  // The save runs its own transaction: every selected contract or none.
  SetNaoCriarTrans(true);
  SetDBGridOrdenar(false);
  SetDBGridReadOnly(false);
  SetAutoSizeScrollParam(false);
  SetActionGravar(true);
  SetActionCancelar(true);
  SetPesquisa(false);
  nDatasource = &nClientDataSet;
}

void TnMoxDPFuncRateio::CriarDataSet() {
  outraEmpresa_ = Ligado("gUtilRateio");
  gerencial_ = Ligado("gRateioGerencial");
  professor_ = Ligado("gUtilCalcProf");
  TnClientDataSet& ds = nClientDataSet;
  ds.Close();
  ds.FieldDefs().Clear();
  ds.AddField("CodigoEmpresa", ftInteger);
  ds.AddField("CodigoOutEmp", ftInteger, 0, outraEmpresa_);
  ds.AddField("CodigoCentroCusto", ftLargeint, 0, gerencial_);
  ds.AddField("CodigoProfTipoAula", ftSmallint, 0, professor_);
  ds.AddField("Percentual", ftFloat, 0, true);
  if (outraEmpresa_) ds.AddField("NomeOutEmp", ftString, 100);
  // The line's place in the grid: what finds it when a grid file names it.
  ds.AddField("Linha", ftInteger);
  ds.CreateDataSet();
  const std::pair<const char*, bool> visiveis[] = {
      {"CodigoOutEmp", outraEmpresa_}, {"CodigoCentroCusto", gerencial_}, {"CodigoProfTipoAula", professor_}};
  for (const auto& [campo, visivel] : visiveis) {
    ds.FieldByName(campo)->Visible = visivel;
    ds.FieldByName(campo)->Required = visivel;
  }
  ds.FieldByName("Percentual")->Required = true;
  ds.FieldByName("CodigoEmpresa")->Visible = false;
  ds.FieldByName("Linha")->Visible = false;
  ds.FieldByName("CodigoOutEmp")->DisplayLabel = "Outra Empresa";
  ds.FieldByName("CodigoCentroCusto")->DisplayLabel = "Centro de Custo";
  ds.FieldByName("CodigoProfTipoAula")->DisplayLabel = "Tipo de Aula";
  ds.FieldByName("Percentual")->DisplayLabel = "Percentual";
  if (outraEmpresa_) ds.FieldByName("NomeOutEmp")->DisplayLabel = "Nome Outra Empresa";
  ds.SetIndexFieldNames("CodigoOutEmp;CodigoCentroCusto;CodigoProfTipoAula");
}

void TnMoxDPFuncRateio::DepoisConfigurar(TnFrmVisual& form) {
  CriarDataSet();
  TnDMDovodOrozaTab::DepoisConfigurar(form);
  CriarTab("Lançamento Rateio");
  TnGradeTela& g = form.CriarGrade(&nClientDataSet);
  g.Caption = "Lançamento Rateio";
  g.SetChave("Linha");
  g.SetColunasReadOnly("CodigoEmpresa;NomeOutEmp");
  g.PermiteIncluir = true;
  g.PermiteExcluir = true;
  g.OnValidarCampo = [](TField& campo, const Variant& valor) {
    // The codes of a kind the company does not apportion by are hidden.
    const bool codigo = SameText(campo.FieldName(), "CodigoOutEmp") || SameText(campo.FieldName(), "CodigoCentroCusto") ||
                        SameText(campo.FieldName(), "CodigoProfTipoAula");
    if (codigo && !campo.Visible && !valor.IsClear())
      throw EnField(campo, "Campo '" + campo.DisplayLabel + "' não é usado por esta empresa.");
  };
  g.OnNewRecord = [this](TnClientDataSet& ds) {
    ds.FieldByName("CodigoEmpresa")->SetAsInteger(Item("pCodigoEmpresa").GetAsInteger());
    ds.FieldByName("Percentual")->SetAsFloat(0);
    ds.FieldByName("Linha")->SetAsInteger(ds.RecordCount() + 1);
  };
  g.OnChange = [this](TField& campo) {
    if (SameText(campo.FieldName(), "CodigoOutEmp")) OnExitCODIGOOUTEMP(*campo.DataSet());
  };
  g.BeforePost = [this](TnClientDataSet& ds) { nClientDataSetBeforePost(ds); };
  g.AfterPost = [this](TnClientDataSet&) {
    SetTemAlteracao(true);
    AtualizarTotal();
  };
  g.BeforeDelete = [this](TnClientDataSet&) {};
  SetTemAlteracao(false);
  CriarTotalizador();
  Item("pCodigoEmpresa").SetValue(IntToStr(StrToIntDef(PegarValorExternalVar("gCodigoEmpresa"), 0)));
  npqDovodOroza->EdVisibleField("pCodigoEmpresa", false);
}

void TnMoxDPFuncRateio::CriarTotalizador() { FEdtValorTotalPercentual = "0,00"; }

double TnMoxDPFuncRateio::TotalPercentual() const {
  double total = 0;
  TnClientDataSet& ds = const_cast<TnClientDataSet&>(nClientDataSet);
  if (!ds.Active()) return 0;
  const int pos = ds.RecNo();
  for (ds.First(); !ds.Eof(); ds.Next()) total += ds.FieldByName("Percentual")->AsFloat();
  if (pos > 0) ds.SetRecNo(pos);
  return total;
}

void TnMoxDPFuncRateio::AtualizarTotal() {
  FEdtValorTotalPercentual = FormatFloat("###,###,##0.00", TotalPercentual());
  if (nClientDataSet.IsEmpty()) SetTemAlteracao(false);
}

void TnMoxDPFuncRateio::Executar() {
  TnDMDovodOrozaTab::Executar();
  if (nClientDataSet.State() != TDataSetState::dsBrowse) nClientDataSet.Post();
  SetTemAlteracao(false);
  if (nClientDataSet.Active()) nClientDataSet.EmptyDataSet();
  AtualizarTotal();
}

void TnMoxDPFuncRateio::Refresh() {
  TnDMDovodOrozaTab::Refresh();
  CriarDataSet();
}

void TnMoxDPFuncRateio::OnExitCODIGOOUTEMP(TnClientDataSet& ds) {
  const TField* outra = ds.FieldByName("CodigoOutEmp");
  if (TField* nome = ds.FindField("NomeOutEmp")) {
    if (outra->IsNull())
      nome->Clear();
    else
      nome->SetAsVariant(NomeOutraEmpresa(ds.FieldByName("CodigoEmpresa")->AsInteger(), outra->AsInteger()));
  }
  const std::int64_t padrao =
      outra->IsNull() ? 0 : BuscarCentroCustoPadrao(ds.FieldByName("CodigoEmpresa")->AsInteger(), outra->AsInteger());
  if (padrao == 0)
    ds.FieldByName("CodigoCentroCusto")->Clear();
  else
    ds.FieldByName("CodigoCentroCusto")->SetAsLargeInt(padrao);
}

void TnMoxDPFuncRateio::nClientDataSetBeforePost(TnClientDataSet& ds) {
  for (int i = 0; i < ds.FieldCount(); ++i) {
    const TField& f = *ds.Fields(i);
    if (f.Visible && f.Required && f.IsNull())
      throw EnField(f, "Campo '" + f.DisplayLabel + "'" + " não pode ser nulo!");
  }
  if (const TField* nome = ds.FindField("NomeOutEmp"); nome && nome->Visible && nome->IsNull())
    throw EnField(*ds.FieldByName("CodigoOutEmp"), "Campo 'Outra Empresa' é inválido");
}

void TnMoxDPFuncRateio::actGravarExecute(void* sender) {
  TnDMDovodOrozaTab::actGravarExecute(sender);
  if (nClientDataSet.State() != TDataSetState::dsBrowse) nClientDataSet.Post();
  const double total = RoundValor(TotalPercentual(), 2);
  if (total > 100) throw EnParam(std::string_view{}, "Percentual superior a 100%");
  if (total < 100) throw EnParam(std::string_view{}, "Percentual inferior a 100%");

  const int empresa = Item("pCodigoEmpresa").GetAsInteger();
  const TDateTime compet = Item("pCompetInicial").GetAsDate();
  // The grid's lines, each checked once: the cost centre must be analytic
  // and, when the other company has a default one, be that one.
  struct Linha {
    Variant outra, centro, tipoAula;
    double percentual;
  };
  std::vector<Linha> linhas;
  for (nClientDataSet.First(); !nClientDataSet.Eof(); nClientDataSet.Next()) {
    auto valor = [&](const char* campo, bool usado) {
      const TField* f = nClientDataSet.FieldByName(campo);
      return usado && !f->IsNull() ? f->AsVariant() : Variant::Null();
    };
    Linha l{valor("CodigoOutEmp", outraEmpresa_), valor("CodigoCentroCusto", gerencial_),
            valor("CodigoProfTipoAula", professor_), nClientDataSet.FieldByName("Percentual")->AsFloat()};
    const int empresaLinha = nClientDataSet.FieldByName("CodigoEmpresa")->AsInteger();
    if (!l.centro.IsClear()) {
      const Variant tipo = nDMSQLDataSet().PegarValorCampo(
          "CENTROCUSTO", "TIPOCENTROCUSTO",
          "CODIGOEMPRESA = " + InteiroParaSQL(empresaLinha) + " AND CODIGOCENTROCUSTO = " + IntToStr(l.centro.AsInt64()));
      if (tipo.IsClear() || tipo.AsInteger() == 1)
        throw Exception("Centro de Custo inválido!\n\rO centro de custo informado deve ser do tipo analítico!");
    }
    if (!l.outra.IsClear()) {
      const std::int64_t padrao = BuscarCentroCustoPadrao(empresaLinha, l.outra.AsInteger());
      if (padrao != 0 && (l.centro.IsClear() || l.centro.AsInt64() != padrao))
        throw Exception("Centro de Custo informado difere do Padrão informado no cadastro da Outra Empresa. Revise!");
    }
    linhas.push_back(l);
  }

  auto contratos = ExecutarSQL(
      " select FL.CodigoEmpresa ,FL.CodigoEstab ,FL.ClassifOrgan ,FL.CodigoFuncContr from FuncLocal FL "
      " where FL.DataTransf = (select max(FuL.DataTransf) from FuncLocal FuL where FuL.CodigoEmpresa = "
      "FL.CodigoEmpresa and FuL.CodigoFuncContr = FL.CodigoFuncContr) and FL.CodigoEmpresa = :pCodigoEmpresa " +
          FilterInterval("FL.CodigoEstab", Trim(Param("pCodigoEstab"))) +
          FilterInterval("FL.ClassifOrgan", Trim(Param("pClassifOrgan")), tiString) +
          FilterInterval("FL.CodigoFuncContr", Trim(Param("pCodigoFuncContr"))) + " order by 1, 2, 3",
      Variant(empresa));
  std::vector<std::int64_t> codigos;
  for (contratos->First(); !contratos->Eof(); contratos->Next())
    codigos.push_back(contratos->FieldByName("CODIGOFUNCCONTR")->AsInteger());

  TTransacao transacao;
  if (!codigos.empty()) {
    const std::string condicao = FilterInterval("CodigoFuncContr", MontarInclusao(codigos));
    const Variant chave = VarArrayOf({empresa, Variant::FromDate(compet)});
    // The lines of the masters removed go with them.
    ExecutarSQLDireto("delete from FuncRateio where CodigoEmpresa = :pCodigoEmpresa and CompetInicial = :pCompet " +
                          condicao,
                      chave);
    ExecutarSQLDireto("delete from FuncRateioMestre  where CodigoEmpresa = :pCodigoEmpresa  and CompetInicial = "
                      ":pCompet " + condicao,
                      chave);
  }
  // The next free Seq of each contract.
  std::map<int, int> seq;
  auto maximos = ExecutarSQL(
      "select CodigoFuncContr, max(Seq) from FuncRateio where CodigoEmpresa = :E group by CodigoFuncContr",
      Variant(empresa));
  for (maximos->First(); !maximos->Eof(); maximos->Next())
    seq[maximos->Fields(0)->AsInteger()] = maximos->Fields(1)->AsInteger();

  auto progresso = CriarProgresso(this);
  progresso->Mostrar();
  progresso->ConfigurarProgressoTotal(static_cast<long long>(codigos.size()), "Salvando lançamentos...");
  std::vector<std::vector<Variant>> mestres, detalhes;
  for (std::int64_t c : codigos) {
    const int contrato = static_cast<int>(c);
    if (linhas.empty()) break;
    mestres.push_back({empresa, contrato, Variant::FromDate(compet)});
    int& proximo = seq[contrato];
    for (const Linha& l : linhas)
      detalhes.push_back({empresa, contrato, ++proximo, l.outra, l.centro, l.percentual, l.tipoAula,
                          Variant::FromDate(compet)});
    progresso->IncProgressoTotal();
  }
  ExecutarSQLLote("insert into FuncRateioMestre (CodigoEmpresa, CodigoFuncContr, CompetInicial)   values "
                  "(:CodigoEmpresa, :CodigoFuncContr, :CompetInicial) ",
                  mestres);
  ExecutarSQLLote("insert into FuncRateio (CodigoEmpresa, CodigoFuncContr, Seq,           CodigoOutEmp, "
                  "CodigoCentroCusto, Percentual, CodigoProfTipoAula, CompetInicial)   values (:CodigoEmpresa, "
                  ":CodigoFuncContr, :Seq,           :CodigoOutEmp, :CodigoCentroCusto, :Percentual, "
                  ":CodigoProfTipoAula, :CompetInicial) ",
                  detalhes);
  transacao.Commit();

  nClientDataSet.First();
  AtualizarDM("TnMoxDMFuncRateioMestre", {}, empresa);
  AtualizarDM("TnMoxDMFuncRateioDet", "_Aux", empresa);
  SetTemAlteracao(false);
  nClientDataSet.EmptyDataSet();
  AtualizarTotal();
}

void TnMoxDPFuncRateio::actCancelarExecute(void* sender) {
  TnDMDovodOrozaTab::actCancelarExecute(sender);
  if (nClientDataSet.Active()) {
    if (nClientDataSet.State() != TDataSetState::dsBrowse) nClientDataSet.Cancel();
    if (nClientDataSet.GetChangeCount() > 0) nClientDataSet.CancelUpdates();
  }
  SetTemAlteracao(true);
  AtualizarTotal();
}

PL_REGISTER_CLASS(TnMoxDPFuncRateio);

}  // namespace staffdesk
