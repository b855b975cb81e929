#pragma once
// History entry for many contracts at once: the contracts of the active
// company still active on an option date, each with its history entry in
// force on that date, edited in a grid; Save writes, for every changed row,
// a new history row starting on the option date. The members say which
// history, which columns and how a row is written.
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/DateUtils.h"
#include "platform/data/ClientDataSet.h"
#include "platform/screens/Variantes.h"

namespace pl {
class TnGradeTela;
}

namespace staffdesk {

class TnMoxDPLancHistorico : public pl::TnDMDovodOrozaTab {
 public:
  static std::string PegarVerificaSelecao() { return "CodigoEmpresa"; }

  void DataModuleCreate() override;
  void AntesConfigurar(pl::TnFrmVisual& form) override;
  void DepoisConfigurar(pl::TnFrmVisual& form) override;
  void Executar() override;
  void actGravarExecute(void* sender = nullptr) override;
  void actCancelarExecute(void* sender = nullptr) override;

  pl::TnClientDataSet& Linhas() { return linhas_; }

 protected:
  // --- what a member says ------------------------------------------------------
  virtual void CriarCampos(pl::TnClientDataSet& ds) = 0;
  virtual std::string CaptionAba() const = 0;
  // The item of the option date.
  virtual std::string AliasData() const { return "pDataOpcao"; }
  virtual std::string MensagemSemData() const { return "É necessário informar a Data da Opção do Histórico"; }
  virtual std::string MensagemFalha() const { return "Ocorreu um problema na inserção do registro: "; }
  // The column marked on the rows the clerk changed: "Alterado", a small
  // integer, unless the member adds one of its own in CriarCampos.
  virtual std::string CampoMarca() const { return "Alterado"; }
  // Ctrl+Del is taken by a hidden button that does nothing.
  virtual bool OcultarExcluir() const { return true; }
  // Grid columns the clerk may not change.
  virtual std::string ColunasReadOnly() const = 0;
  // The rows of the company on the option date, columns named as the grid's
  // fields; FILTRO is appended to the where clause.
  virtual std::unique_ptr<pl::TnClientDataSet> Consultar(const std::string& filtro) = 0;
  virtual std::string Filtro() const = 0;
  // A grid row being appended from query row Q, before it is posted.
  virtual void PreencherLinha(const pl::TnClientDataSet& q) {}
  // After the grid was loaded.
  virtual void DepoisCarregar() {}
  // Before the first row of a save.
  virtual void AntesGravar() {}
  // The current row is saved.
  virtual bool Gravavel() const;
  // The contract already has a history row on the option date.
  virtual bool Duplicado(int contrato) const { return false; }
  // Tells why the current row was not written.
  virtual void AvisarDuplicado(int contrato);
  // A member whose rows are one insert each gives its statement and the
  // row's values: the rows are then written with one prepared statement,
  // and one by one only to find the row that fails.
  virtual std::string SqlLote() const { return {}; }
  virtual std::vector<pl::Variant> ParametrosLinha(int contrato) const { return {}; }
  // Writes the current row; raises on failure.
  virtual void Inserir(int contrato);
  // Before a cell takes a typed value (raise EnField to refuse) and after.
  virtual void ValidarCampo(pl::TField& campo, const pl::Variant& valor) {}
  virtual void AposMudarCampo(pl::TField& campo) {}
  // The look-up opened from the button of the code cell: the grid column,
  // the look-up's class and its column copied into the cell (none when the
  // class is empty).
  virtual std::string ColunaConsulta() const { return {}; }
  virtual std::string ClasseConsulta() const { return {}; }
  virtual std::string CampoConsulta() const { return {}; }
  // The button opens the look-up on the current row.
  virtual bool PodeConsultar() const { return true; }

  // The history table's own duplicate test on (company, contract, date column).
  bool TemHistoricoNaData(std::string_view tabela, std::string_view coluna, int contrato) const;
  // Code filter " and COLUNA = value" of an item, empty when the item is.
  std::string FiltroIgual(std::string_view coluna, std::string_view alias) const;

  void Carregar();
  // The button of a cell of the current row.
  void BotaoEdicao(pl::TnGradeTela& grade, pl::TField& campo);
  // The current row carries the mark.
  bool Marcado() const;

  pl::TnClientDataSet linhas_{"HISTORICOS"};
  int empresa_ = 0;
  pl::TDateTime dataOpcao_ = 0;
};

}  // namespace staffdesk
