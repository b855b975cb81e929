#include "staffdesk/events/nMoxDPLctoAfast.h"

#include <algorithm>
#include <set>
#include <utility>

#include "platform/core/ClassRegistry.h"
#include "platform/core/Exceptions.h"
#include "platform/core/Format.h"
#include "platform/core/Interrupcao.h"
#include "platform/core/PontoDeEspera.h"
#include "platform/core/StrUtils.h"
#include "platform/db/Conexao.h"
#include "platform/db/ExecutarSQL.h"
#include "platform/db/SQLDataSet.h"
#include "platform/db/SqlFiltros.h"
#include "platform/screens/Excecoes.h"
#include "platform/screens/Grade.h"
#include "staffdesk/events/EventosMultiplosComum.h"
#include "staffdesk/events/LctoPeriodosAnteriores.h"

namespace staffdesk {

using namespace lcto_anteriores;
using pl::Variant;

namespace {

int Int(const pl::TnClientDataSet& ds, const char* campo) {
  const pl::TField* f = ds.FieldByName(campo);
  return f->IsNull() ? 0 : f->AsInteger();
}
Variant Texto(const pl::TnClientDataSet& ds, const char* campo) {
  const pl::TField* f = ds.FieldByName(campo);
  return f->IsNull() ? Variant::Null() : Variant(f->AsString());
}
Variant Data(const pl::TnClientDataSet& ds, const char* campo) {
  const pl::TField* f = ds.FieldByName(campo);
  return f->IsNull() ? Variant::Null() : Variant::FromDate(pl::DateOf(f->AsDateTime()));
}

}  // namespace

const pl::ParamItemDef TnMoxDPLctoAfast::Form[] = {
    {.Alias = "pCompetIni", .Caption = "Competência Inicial", .Dicionario = "DICDATAMESANO",
     .Hint = "Informe a Competência Inicial a ser lançada", .Requerid = true},
    {.Alias = "pCompetFim", .Caption = "Competência Final", .Dicionario = "DICDATAMESANO",
     .Hint = "Informe a Competência Final a ser lançada", .Requerid = true},
    {.Alias = "pCodigoEmpresa", .Caption = "Empresa", .Dicionario = "CodigoEmpresa", .Requerid = true,
     .Tipo = pl::TnTipoValor::Inteiro},
    {.Alias = "pCodigoEstab", .Caption = "Estabelecimentos", .Dicionario = "CodigoEstab", .ConsultMultSelect = true,
     .Tipo = pl::TnTipoValor::Texto},
    {.Alias = "pCodigoFuncContr", .Caption = "Funcionários", .Dicionario = "CodigoFuncContr",
     .ConsultMultSelect = true, .Tipo = pl::TnTipoValor::Texto},
    {.Alias = "pCodigoFuncContrIns", .Visible = false, .Tipo = pl::TnTipoValor::Inteiro},
};

void TnMoxDPLctoAfast::GerarPrincAction(const pl::TnClassInfo& c, pl::TnActionList& l, const pl::TnNotifyEvent& e) {
  pl::TnAction& a = pl::NovaAction(c, l, e);
  a.Category = "080 Utilitários";
  a.SetCaption("Lançamento Períodos Anteriores");
  a.MenuIndex = 90;
}

std::span<const pl::ParamItemDef> TnMoxDPLctoAfast::FormParams() const { return Form; }

void TnMoxDPLctoAfast::DataModuleCreate() {
  pl::TnDMDovodOrozaTab::DataModuleCreate();
  SetNaoCriarTrans(true);
  SetActionGravar(true);
  pl::TnClientDataSet& ds = linhas_;
  ds.AddField("CodigoEmpresa", pl::ftInteger);
  ds.AddField("CodigoFuncContr", pl::ftInteger);
  ds.AddField("CodigoSit", pl::ftInteger);
  ds.AddField("DataAfast", pl::ftDate);
  ds.AddField("Seq", pl::ftSmallint);
  ds.AddField("DataTermino", pl::ftDate);
  ds.AddField("PerdeFerias", pl::ftString, 1);
  ds.AddField("PerdeDSR", pl::ftString, 1);
  ds.AddField("Status", pl::ftInteger);
  ds.CreateDataSet();
  ds.SetIndexFieldNames("CodigoEmpresa;CodigoFuncContr;DataAfast;Seq");
  ds.SetFiltered(true);
  nDatasource = &ds;
}

void TnMoxDPLctoAfast::DepoisConfigurar(pl::TnFrmVisual& form) {
  pl::TnDMDovodOrozaTab::DepoisConfigurar(form);
  ConfigurarGrade(form.CriarGrade(&linhas_));
}

void TnMoxDPLctoAfast::ConfigurarGrade(pl::TnGradeTela& g) {
  g.Caption = "Afastamentos";
  g.SetChave("CodigoEmpresa;CodigoFuncContr;DataAfast;Seq");
  g.SetColunasReadOnly("Status");
  g.PermiteIncluir = true;
  g.PermiteExcluir = true;
  g.OnNewRecord = [this](pl::TnClientDataSet& ds) { NovaLinha(ds); };
  g.OnValidarCampo = [this](pl::TField& campo, const Variant& valor) { ValidarCampo(campo, valor); };
  g.BeforePost = [this](pl::TnClientDataSet& ds) { AntesPostar(ds); };
  g.AfterPost = [this](pl::TnClientDataSet&) { SetTemAlteracao(true); };
  g.OnExcluir = [this](pl::TnClientDataSet& ds) {
    SetTemAlteracao(true);
    return ExcluirLinha(ds);
  };
}

void TnMoxDPLctoAfast::Executar() {
  pl::TnDMDovodOrozaTab::Executar();
  Carregar();
  // Tests: the grid's rows read, before its recording.
  pl::PontoDeEspera("afastamentos-carregados");
}

void TnMoxDPLctoAfast::Carregar() {
  FCompetIni = pl::StartOfTheMonth(Item("pCompetIni").GetAsDate());
  FCompetFim = pl::StartOfTheMonth(Item("pCompetFim").GetAsDate());
  std::string selecao = Selecao("A.CodigoFuncContr", Param("pCodigoFuncContr"));
  if (FCompetIni == FCompetFim) selecao += Selecao("C.CodigoEstab", Param("pCodigoEstab"));
  // The range reaches the last day of the final competence, as typing does.
  const std::string sql =
      pl::Format(pl::PegarSQL("LctoAfast01"),
                 {Variant(selecao), Variant(pl::DataParaSQL(pl::EndOfTheMonth(FCompetFim))),
                  Variant(pl::InteiroParaSQL(Inteiro(Param("pCodigoEmpresa")))), Variant(pl::DataParaSQL(FCompetIni))});
  auto cur = pl::ExecutarSQL(sql);
  linhas_.DisableControls();
  linhas_.SetFilter("");
  linhas_.EmptyDataSet();
  for (cur->First(); !cur->Eof(); cur->Next()) {
    if (cur->FieldByName("DATAAFAST")->IsNull() || cur->FieldByName("DATATERMINO")->IsNull()) {
      const std::string func = cur->FieldByName("CODIGOFUNCCONTR")->AsString() + " - " +
                               cur->FieldByName("NOMEFUNC")->AsString();
      const std::string inicio =
          cur->FieldByName("DATAAFAST")->IsNull() ? "" : pl::DateToStr(cur->FieldByName("DATAAFAST")->AsDateTime());
      MsgTree(pl::ntMsgErro, pl::Format("O Funcionário %0:s, possui afastamento em %1:s, onde a data de término não "
                                        "foi informada. Corrija o problema no cadastro de Afastamentos.",
                                        {Variant(func), Variant(inicio)}));
      continue;
    }
    linhas_.Append();
    for (const char* c : {"CodigoEmpresa", "CodigoFuncContr", "DataAfast", "Seq", "CodigoSit", "DataTermino",
                          "PerdeDSR", "PerdeFerias"})
      linhas_.FieldByName(c)->SetValue(cur->FieldByName(c)->AsVariant());
    linhas_.FieldByName("Status")->SetAsInteger(slCarregada);
    linhas_.Post();
  }
  linhas_.First();
  linhas_.EnableControls();
}

void TnMoxDPLctoAfast::NovaLinha(pl::TnClientDataSet& ds) {
  const int contrato = Inteiro(Param("pCodigoFuncContrIns"));
  if (contrato > 0) ds.FieldByName("CodigoFuncContr")->SetAsInteger(contrato);
  ds.FieldByName("CodigoEmpresa")->SetAsInteger(Inteiro(Param("pCodigoEmpresa")));
  ds.FieldByName("Status")->SetAsInteger(slIncluida);
  ds.FieldByName("Seq")->SetAsInteger(1);
  FModificado = false;
}

void TnMoxDPLctoAfast::ValidarCampo(pl::TField& campo, const Variant& valor) {
  pl::TnClientDataSet& ds = *campo.DataSet();
  const bool mudou = pl::CompareVariant(campo.AsVariant(), valor) != 0;
  if (!mudou) return;
  if (pl::SameText(campo.FieldName(), "DataAfast") && Int(ds, "Status") != slIncluida)
    throw pl::EnField(campo, "Não é possível alterar a Data de Afastamento.");
  if (pl::SameText(campo.FieldName(), "Seq") && ds.State() == pl::TDataSetState::dsEdit)
    throw pl::EnField(campo, "Não é permitido alterar a Sequência.");
  FModificado = true;
}

void TnMoxDPLctoAfast::AntesPostar(pl::TnClientDataSet& ds) {
  const int sit = Int(ds, "CodigoSit");
  if (sit == 2 || sit == 7) throw pl::EnField("CodigoSit", "Não é permitido lançamento com esta situação.");
  if (sit <= 0) throw pl::EnField("CodigoSit", "Informe a Situação.");
  if (Int(ds, "CodigoFuncContr") <= 0) throw pl::EnField("CodigoFuncContr", "Informe o Funcionário.");
  // A row is stored as it stands: each code names a row that exists, and
  // the absence ends on or after its start.
  const int empresa =
      Int(ds, "CodigoEmpresa") > 0 ? Int(ds, "CodigoEmpresa") : Inteiro(Param("pCodigoEmpresa"));
  const int contrato = Int(ds, "CodigoFuncContr");
  pl::TnDMSQLDataSet sql;
  if (!sql.PegarTemRegistro("SITUACAO", "CODIGOSIT", "CODIGOSIT = " + pl::InteiroParaSQL(sit)))
    throw pl::EnField("CodigoSit", "Situação " + std::to_string(sit) + " não cadastrada.");
  if (!sql.PegarTemRegistro("FUNCCONTRATO", "CODIGOFUNCCONTR",
                            "CODIGOEMPRESA = " + pl::InteiroParaSQL(empresa) +
                                " AND CODIGOFUNCCONTR = " + pl::InteiroParaSQL(contrato)))
    throw pl::EnField("CodigoFuncContr", "Contrato " + std::to_string(contrato) +
                                             " não cadastrado na empresa " + std::to_string(empresa) + ".");
  const pl::TField& inicio = *ds.FieldByName("DataAfast");
  const pl::TField& fim = *ds.FieldByName("DataTermino");
  if (!inicio.IsNull() && !fim.IsNull() && pl::DateOf(fim.AsDateTime()) < pl::DateOf(inicio.AsDateTime()))
    throw pl::EnField("DataTermino", "A data de término (" + pl::DateToStr(fim.AsDateTime()) +
                                         ") é anterior à do afastamento (" +
                                         pl::DateToStr(inicio.AsDateTime()) + ").");
  if (inicio.IsNull() || inicio.AsDateTime() > pl::EndOfTheMonth(FCompetFim) || fim.IsNull() ||
      fim.AsDateTime() < FCompetIni)
    throw pl::EnField("DataAfast", "Período do afastamento fora da competência selecionada.");
  const int status = Int(ds, "Status");
  if (ds.State() == pl::TDataSetState::dsEdit && (status == slCarregada || status == slRemover) && FModificado)
    ds.FieldByName("Status")->SetAsInteger(slAlterada);
  FModificado = false;
}

void TnMoxDPLctoAfast::actGravarExecute(void* sender) {
  pl::TnDMDovodOrozaTab::actGravarExecute(sender);
  Gravar();
}

void TnMoxDPLctoAfast::Gravar() {
  pl::TnClientDataSet& ds = linhas_;
  ds.SetFilter("");
  ds.First();
  ds.DisableControls();
  // The companies and competences the rows touch, for the eSocial closing.
  std::set<std::pair<int, pl::TDateTime>> competencias;
  pl::ComecarTransacao();
  try {
    // A stop asked for while the rows were read undoes the recording here.
    pl::VerificarInterrupcao();
    pl::TnDMSQLDataSet sql;
    for (; !ds.Eof(); ds.Next()) {
      const int status = Int(ds, "Status");
      if (status == slCarregada) continue;
      const Variant emp(Int(ds, "CodigoEmpresa")), contr(Int(ds, "CodigoFuncContr")), seq(Int(ds, "Seq"));
      const Variant inicio = Data(ds, "DataAfast");
      if (!ds.FieldByName("DataAfast")->IsNull() && !ds.FieldByName("DataTermino")->IsNull()) {
        pl::TDateTime m =
            std::max(FCompetIni, pl::StartOfTheMonth(ds.FieldByName("DataAfast")->AsDateTime()));
        const pl::TDateTime ate =
            std::min(FCompetFim, pl::StartOfTheMonth(ds.FieldByName("DataTermino")->AsDateTime()));
        for (; m <= ate; m = pl::IncMonth(m, 1)) competencias.insert({Int(ds, "CodigoEmpresa"), m});
      }
      if (status == slRemover) {
        pl::ExecutarSQLDireto("AfastamentoDel7", pl::VarArrayOf({emp, contr, inicio, seq}));
        continue;
      }
      const std::string k = "CODIGOEMPRESA = " + pl::ValorParaSQL(emp) + " AND CODIGOFUNCCONTR = " +
                            pl::ValorParaSQL(contr) + " AND DATAAFAST = " + pl::ValorParaSQL(inicio) +
                            " AND SEQ = " + pl::ValorParaSQL(seq);
      const Variant sit(Int(ds, "CodigoSit"));
      if (!sql.PegarTemRegistro("AFASTAMENTO", "CODIGOEMPRESA", k))
        pl::ExecutarSQLDireto("AfastamentoIns7", pl::VarArrayOf({emp, contr, inicio, seq, sit, Data(ds, "DataTermino"),
                                                                 Texto(ds, "PerdeDSR"), Texto(ds, "PerdeFerias")}));
      else
        pl::ExecutarSQLDireto("AfastamentoUpd7", pl::VarArrayOf({sit, Data(ds, "DataTermino"), Texto(ds, "PerdeDSR"),
                                                                 Texto(ds, "PerdeFerias"), emp, contr, inicio, seq}));
    }
    pl::ComitarTransacao();
    ds.EmptyDataSet();
    ds.EnableControls();
    SetTemAlteracao(false);
    // Absences written into a competence eSocial has closed reach neither
    // eSocial nor the payroll until it is reopened.
    for (const auto& [empresa, compet] : competencias)
      if (const std::string fechada = eventos::AvisoCompetenciaFechadaeSocial(
              empresa, eventos::CompetenciaMensal(compet), "Os afastamentos gravados");
          !fechada.empty())
        MsgTree(pl::ntMsgAviso, fechada);
  } catch (const std::exception& e) {
    try {
      pl::DesfazerTransacao();
    } catch (...) {
    }
    ds.EnableControls();
    if (dynamic_cast<const pl::EAbort*>(&e)) throw;  // stopped: told as such
    throw pl::Exception(std::string("Houve problemas ao gravar os Afastamentos. \n") + e.what());
  }
}

}  // namespace staffdesk

PL_REGISTER_CLASS(staffdesk::TnMoxDPLctoAfast);
