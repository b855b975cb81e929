#include "staffdesk/histories/nMoxDPLancHistorico.h"

#include <exception>
#include <utility>

#include "platform/core/ClassRegistry.h"
#include "platform/core/ExternalVars.h"
#include "platform/core/ModeFlags.h"
#include "platform/core/StrUtils.h"
#include "platform/db/Conexao.h"
#include "platform/db/ExecutarSQL.h"
#include "platform/db/SQLDataSet.h"
#include "platform/db/SqlFiltros.h"
#include "platform/screens/Consulta.h"
#include "platform/screens/Excecoes.h"
#include "platform/screens/Grade.h"

using namespace pl;

namespace staffdesk {

void TnMoxDPLancHistorico::DataModuleCreate() {
  TnDMDovodOrozaTab::DataModuleCreate();
  // Each row is written on its own: rows saved before a failure stay.
  SetNaoCriarTrans(true);
  SetDBGridReadOnly(false);
  SetActionGravar(true);
  SetActionCancelar(true);
  CriarCampos(linhas_);
  if (linhas_.FieldDefs().IndexOf(CampoMarca()) < 0) linhas_.AddField(CampoMarca(), ftSmallint);
  nDatasource = &linhas_;
}

void TnMoxDPLancHistorico::AntesConfigurar(TnFrmVisual& form) {
  TnDMDovodOrozaTab::AntesConfigurar(form);
  linhas_.Close();
  linhas_.CreateDataSet();
  // Rows in contract order, found by bisection when a grid file names them.
  linhas_.SetIndexFieldNames("CodigoFuncContr");
}

void TnMoxDPLancHistorico::DepoisConfigurar(TnFrmVisual& form) {
  TnDMDovodOrozaTab::DepoisConfigurar(form);
  SetDBGridOrdenar(true);
  SetDBGridConfirmaExclusao(false);
  SetPesquisa(false);
  SetMsgTreeExibir(true);
  // Rows of these grids are never deleted from the keyboard.
  if (OcultarExcluir()) form.CriarToolButton("DeletarGrid", "Excluir", -1, [] {}, "Ctrl+Del").Visible = false;
  empresa_ = StrToIntDef(PegarValorExternalVar("gCodigoEmpresaAtiva"), 0);
  if (empresa_ > 0 && Param("pCodigoEmpresa").empty()) Item("pCodigoEmpresa").SetValue(IntToStr(empresa_));
  SetMostrarParams(AliasData());
  CriarTab(CaptionAba());

  TnGradeTela& g = form.CriarGrade(&linhas_);
  g.Caption = CaptionAba();
  g.SetChave("CodigoFuncContr");
  g.SetColunasReadOnly(ColunasReadOnly() + ";" + CampoMarca());
  g.SetCampoMarca(CampoMarca());
  g.OnValidarCampo = [this](TField& campo, const Variant& valor) { ValidarCampo(campo, valor); };
  g.OnChange = [this](TField& campo) {
    AposMudarCampo(campo);
    SetTemAlteracao(true);
  };
  g.OnBotaoEdicao = [this, &g](TField& campo) { BotaoEdicao(g, campo); };
  SetTemAlteracao(false);
}

void TnMoxDPLancHistorico::Executar() {
  TnDMDovodOrozaTab::Executar();
  SetTemAlteracao(false);
  Carregar();
}

std::string TnMoxDPLancHistorico::FiltroIgual(std::string_view coluna, std::string_view alias) const {
  const std::string v(Trim(Param(alias)));
  if (v.empty()) return {};
  return " and " + std::string(coluna) + " = " + ValorParaSQL(Variant(v), kTipoCampoInteiro);
}

void TnMoxDPLancHistorico::Carregar() {
  if (Trim(Param(AliasData())).empty()) throw EnParam(Item(AliasData()), MensagemSemData());
  dataOpcao_ = Item(AliasData()).GetAsDate();
  if (empresa_ <= 0) empresa_ = Item("pCodigoEmpresa").GetAsInteger();
  auto ds = Consultar(Filtro());

  linhas_.DisableControls();
  linhas_.EmptyDataSet();
  // The grid fields the query has, matched once.
  std::vector<std::pair<TField*, const TField*>> pares;
  for (int i = 0; i < linhas_.FieldCount(); ++i)
    if (const TField* q = ds->FindField(linhas_.Fields(i)->FieldName())) pares.emplace_back(linhas_.Fields(i), q);
  try {
    for (ds->First(); !ds->Eof(); ds->Next()) {
      linhas_.Append();
      for (const auto& [f, q] : pares) {
        if (q->IsNull()) continue;
        // A zero date reads as no date.
        if ((f->DataType() == ftDate || f->DataType() == ftDateTime) && q->AsDateTime() <= 0) continue;
        f->SetAsVariant(q->AsVariant());
      }
      linhas_.FieldByName("CodigoEmpresa")->SetAsInteger(empresa_);
      PreencherLinha(*ds);
      linhas_.Post();
    }
  } catch (...) {
    linhas_.First();
    linhas_.EnableControls();
    throw;
  }
  linhas_.First();
  linhas_.EnableControls();
  DepoisCarregar();
}

void TnMoxDPLancHistorico::BotaoEdicao(TnGradeTela& grade, TField& campo) {
  if (ClasseConsulta().empty() || !SameText(campo.FieldName(), ColunaConsulta()) || !PodeConsultar()) return;
  TnComponent* comp = CriarDMNovo(ClasseConsulta());
  // The look-up is released whatever the choice.
  struct Liberar {
    TnComponent*& c;
    ~Liberar() { DestruirDMDefinitivo(c); }
  } liberar{comp};
  auto* consulta = dynamic_cast<TnDMDovodOroza*>(comp);
  if (!consulta) throw Exception("A classe \"" + ClasseConsulta() + "\" não é uma consulta.");
  if (MostrarConsulta(*consulta, CampoConsulta()) != mrOk) return;
  const Variant codigo = consulta->nDatasource->FieldByName(CampoConsulta())->AsVariant();
  // As typed: the cell's check, the change handler and the row's mark.
  grade.Editar();
  try {
    grade.DefinirValor(ColunaConsulta(), codigo);
    grade.Gravar();
  } catch (...) {
    grade.Cancelar();
    throw;
  }
}

bool TnMoxDPLancHistorico::Marcado() const {
  const TField* f = linhas_.FieldByName(CampoMarca());
  if (f->IsNull()) return false;
  return f->DataType() == ftBoolean ? f->AsBoolean() : f->AsInteger() == 1;
}

bool TnMoxDPLancHistorico::Gravavel() const { return Marcado(); }

bool TnMoxDPLancHistorico::TemHistoricoNaData(std::string_view tabela, std::string_view coluna, int contrato) const {
  return nDMSQLDataSet().PegarTemRegistro(tabela, coluna,
                                          " CodigoEmpresa = " + InteiroParaSQL(empresa_) + " and CodigoFuncContr = " +
                                              InteiroParaSQL(contrato) + " and " + std::string(coluna) + " = " +
                                              DataParaSQL(dataOpcao_));
}

void TnMoxDPLancHistorico::AvisarDuplicado(int contrato) {
  MsgTree(ntMsgErro, "Funcionário " + IntToStr(contrato) + ", possuí um histórico com data igual a informada");
}

void TnMoxDPLancHistorico::Inserir(int contrato) {
  ExecutarSQLDireto(SqlLote(), Variant(ParametrosLinha(contrato)));
}

void TnMoxDPLancHistorico::actGravarExecute(void* sender) {
  TnDMDovodOrozaTab::actGravarExecute(sender);
  const int posicao = linhas_.RecNo();
  linhas_.DisableControls();
  // One transaction for the walk, a save point per row: a failing row is
  // undone alone, and the rows written before it are kept.
  TTransacao transacao;
  std::vector<std::vector<Variant>> lote;
  std::vector<std::pair<int, int>> posicoes;  // grid row and contract of each batch line
  try {
    AntesGravar();
    for (linhas_.First(); !linhas_.Eof(); linhas_.Next()) {
      if (!Gravavel()) continue;
      const int contrato = linhas_.FieldByName("CodigoFuncContr")->AsInteger();
      if (Duplicado(contrato)) {
        AvisarDuplicado(contrato);
        continue;
      }
      if (!lote.empty() || !SqlLote().empty()) {
        lote.push_back(ParametrosLinha(contrato));
        posicoes.emplace_back(linhas_.RecNo(), contrato);
        continue;
      }
      TSavePoint linha;
      Inserir(contrato);
      linha.Liberar();
    }
    if (!lote.empty()) {
      bool gravado = false;
      {
        TSavePoint todas;
        try {
          ExecutarSQLLote(SqlLote(), lote);
          todas.Liberar();
          gravado = true;
        } catch (const std::exception&) {
          // undone here; the rows are written again one by one below
        }
      }
      for (std::size_t i = 0; !gravado && i < posicoes.size(); ++i) {
        linhas_.SetRecNo(posicoes[i].first);
        TSavePoint linha;
        Inserir(posicoes[i].second);
        linha.Liberar();
      }
    }
    if (posicao > 0 && posicao <= linhas_.RecordCount()) linhas_.SetRecNo(posicao);
    linhas_.EnableControls();
    MsgTree(ntMsgConfirmacao, "Inclusão realizado com sucesso");
  } catch (const std::exception& e) {
    if (posicao > 0 && posicao <= linhas_.RecordCount()) linhas_.SetRecNo(posicao);
    linhas_.EnableControls();
    MsgTree(ntMsgErro, MensagemFalha() + e.what());
  }
  transacao.Commit();
  SetTemAlteracao(false);
  Carregar();
}

void TnMoxDPLancHistorico::actCancelarExecute(void* sender) {
  TnDMDovodOrozaTab::actCancelarExecute(sender);
  if (linhas_.Active() && linhas_.GetChangeCount() > 0) linhas_.CancelUpdates();
  SetTemAlteracao(false);
  Carregar();
}

}  // namespace staffdesk
