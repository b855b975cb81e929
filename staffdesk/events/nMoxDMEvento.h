#pragma once
// Substituto: the event registration of the suite ("TnMoxDMEvento") and its duplication-group registration
// ("TnMoxDMEventoGrupoDuplicar"), registration modules outside this system — these keep what the event
// duplication needs of them: the main dataset of EVENTO and one detail dataset per table that describes an
// event (declared in one list, the link to the event first), opened with a filter on the event code, and the
// rows changed in them written to the database by ApplyUpdates, inside the caller's transaction (nested:
// their commit commits only with the caller's).
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/ClassRegistry.h"
#include "platform/core/Variant.h"
#include "platform/data/ClientDataSet.h"

namespace staffdesk {

// A field of a registration dataset: its name in the dataset, the column of
// the table ("" for a look-up text, not stored) and its caption.
struct TnCampoCadastro {
  std::string Nome;
  std::string Coluna;
  std::string Caption;
  // Look-up text: the description of the event named by this column.
  std::string LookupEvento = {};
  // The value names an event that must exist (look-up validation).
  bool ValidaEvento = false;
};

// A detail table of an event: the name of its registration form, the table,
// its fields and its key (dataset names).
struct TnDetalheCadastro {
  std::string NomeForm;
  std::string Tabela;
  std::vector<TnCampoCadastro> Campos;
  std::string Chave;
};

// The detail tables of an event, in the order of the registration form.
const std::vector<TnDetalheCadastro>& DetalhesEvento();

// One dataset of a registration module with what its form knows of it.
class TnDataSetCadastro {
 public:
  TnDataSetCadastro(std::string nomeForm, std::string tabela, std::vector<TnCampoCadastro> campos,
                    std::string chave);
  const std::string& NomeForm() const { return nomeForm_; }
  const std::string& Tabela() const { return tabela_; }
  pl::TnClientDataSet& DataSet() { return *ds_; }
  const std::vector<TnCampoCadastro>& Campos() const { return campos_; }
  bool EhLookup(int indice) const;
  // The look-up validation of a field (on by default).
  void SetValidarLookup(std::string_view campo, bool validar);
  bool GetValidarLookup(std::string_view campo) const;
  // Opens the rows meeting `filtro` (a condition with :parameters, the
  // table aliased T); `vazio` keeps the structure only. Without declared
  // fields every column of the table is a field, CODIGOEVENTO and
  // DESCREVENTO first.
  void Abrir(const std::string& filtro, const pl::Variant& valores, bool vazio);
  // Checks the current row as posting it would (look-ups of events).
  void ValidarLinha() const;
  // Writes the logged changes; the log stays until ConfirmarAplicacao.
  // The rows written.
  int ApplyUpdates();
  void ConfirmarAplicacao() { ds_->MergeChangeLog(); }

 private:
  std::string nomeForm_, tabela_;
  std::vector<TnCampoCadastro> campos_;
  std::string chave_;
  std::vector<std::string> semValidacao_;
  std::unique_ptr<pl::TnClientDataSet> ds_;
};

class TnMoxDMEvento : public pl::TnComponent {
 public:
  TnMoxDMEvento();
  ~TnMoxDMEvento() override;

  // Opens the main and the detail datasets of the events meeting the filter
  // (with its parameter values); `vazio`: structure only, no rows.
  void Abrir(const std::string& filtro, const pl::Variant& valores, bool vazio);
  pl::TnClientDataSet& Principal() { return principal_->DataSet(); }
  TnDataSetCadastro& CadastroPrincipal() { return *principal_; }
  int DetalhesCount() const { return static_cast<int>(detalhes_.size()); }
  TnDataSetCadastro& Detalhe(int k) { return *detalhes_.at(static_cast<std::size_t>(k)); }

  // Import mode: rows may be written without the form's own defaults.
  void SetImportacao(bool v) { importacao_ = v; }
  void SetPodeConfigurarVisual(bool v) { podeConfigurarVisual_ = v; }
  bool GetImportacao() const { return importacao_; }
  // The record validation of the form. Substituto: the registration's full
  // validation — the description is required, nothing more.
  void ValidarDado();

  // Writes the main dataset, then the details; the stored calculation order
  // is marked outdated, as saving events does.
  int ApplyUpdatesPrincipal();
  int ApplyUpdatesDetalhes(int k);
  void ConfirmarAplicacao();

 private:
  std::unique_ptr<TnDataSetCadastro> principal_;
  std::vector<std::unique_ptr<TnDataSetCadastro>> detalhes_;
  bool importacao_ = false;
  bool podeConfigurarVisual_ = true;
};

// The duplication groups: the main dataset of EVENTOGRUPODUPLICAR and, as
// its first detail, the group's event rows.
class TnMoxDMEventoGrupoDuplicar : public pl::TnComponent {
 public:
  TnMoxDMEventoGrupoDuplicar();
  ~TnMoxDMEventoGrupoDuplicar() override;
  pl::TnClientDataSet& Principal() { return grupo_->DataSet(); }
  pl::TnClientDataSet& Detalhe() { return eventos_->DataSet(); }
  int ApplyUpdatesPrincipal() { return grupo_->ApplyUpdates(); }
  int ApplyUpdatesDetalhe() { return eventos_->ApplyUpdates(); }

 private:
  std::unique_ptr<TnDataSetCadastro> grupo_;
  std::unique_ptr<TnDataSetCadastro> eventos_;
};

// Substituto: the event look-up catalogue "nMoxDCEvento" of the suite — the events it knows besides the
// stored ones (events of a run not stored yet).
class TnCatalogoEventos {
 public:
  static TnCatalogoEventos& Instancia();
  // Makes the catalogue know the current event of the dataset (code, description).
  void SincroInserirOuAlterar(std::string_view catalogo, pl::TnClientDataSet& ds);
  bool Conhece(int codigo) const;
  void Limpar() { conhecidos_.clear(); }

 private:
  std::vector<int> conhecidos_;
};

}  // namespace staffdesk
