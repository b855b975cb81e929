#pragma once
// The FGTS owed and collected per contract and competence (FGTSFUNCCOMPET)
// of one company: the registration module the payment postings embed, and
// its look-up. Only what the postings use: the rows, the saving of a row,
// the dataset's handlers and the form settings (form type, visible and
// enabled columns, action buttons).
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Variant.h"
#include "platform/screens/DM.h"

namespace pl {
class TnClientDataSet;
}

namespace staffdesk {

class TnMoxDMFGTSFuncCompet : public pl::TnDM {
 public:
  TnMoxDMFGTSFuncCompet();
  ~TnMoxDMFGTSFuncCompet() override;

  // Reads the company's rows (by contract and competence) again; the same
  // dataset object stays.
  void Abrir(int empresa);
  pl::TnClientDataSet& nClientDataSet();
  // Saves the current row's collected amounts and dates (the module's post),
  // in its own transaction.
  void Gravar();
  // Keeps the values of the row being posted for the next Gravar (called
  // before the post: a filter may move the cursor once the row changes).
  void GuardarLinha(const pl::TnClientDataSet& d);

  // Dataset handlers. AfterPost saves the row unless replaced.
  std::function<void(pl::TnClientDataSet&)> BeforeInsert;
  std::function<void(pl::TnClientDataSet&)> BeforePost;
  std::function<void(pl::TnClientDataSet&)> AfterPost;
  std::function<bool(const pl::TnClientDataSet&)> OnFilterRecord;

  void SetTipoForm(int tipo) { tipoForm_ = tipo; }
  int TipoForm() const { return tipoForm_; }
  void EdVisibleField(std::string_view campo, bool visivel);
  void EdEnabledField(std::string_view campo, bool habilitado);
  bool CampoVisivel(std::string_view campo) const;
  bool CampoHabilitado(std::string_view campo) const;
  void ConfigurarActionForm(std::vector<int> acoes) { acoes_ = std::move(acoes); }
  const std::vector<int>& AcoesForm() const { return acoes_; }

  void Atualizar(std::string_view contexto, int empresa) override;

 private:
  std::unique_ptr<pl::TnClientDataSet> dados_;
  std::vector<pl::Variant> linha_;
  int empresa_ = 0;
  int tipoForm_ = 0;
  std::vector<std::string> ocultos_, desabilitados_;
  std::vector<int> acoes_;
};

// The look-up of the rows; reloaded by the postings.
class TnMoxDCFGTSFuncCompet : public pl::TnDM {
 public:
  int Recargas() const { return recargas_; }
  void Atualizar(std::string_view contexto, int empresa) override;

 private:
  int recargas_ = 0;
};

}  // namespace staffdesk
