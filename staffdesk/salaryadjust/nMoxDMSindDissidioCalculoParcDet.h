#pragma once
// The instalment detail of an agreement's effective calculation: per company,
// effective period, contract, instalment and agreement, the events each
// instalment carries for each earlier period. Listed and corrected here;
// the rows themselves come from the calculation.
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/ClassRegistry.h"
#include "platform/core/Exceptions.h"
#include "platform/core/Singleton.h"
#include "platform/data/ClientDataSet.h"
#include "platform/screens/DM.h"

namespace staffdesk {

// The key values that new rows of the detail take; one per process.
class TnMoxSingletonDadosInclusaoSindDissidioCalculoParcDet {
 public:
  int CodigoEmpresa = 0;
  int CodigoPerCalculoDissidio = 0;
  int CodigoFuncContr = 0;
  int CodigoSindDissidioEmp = 0;
};
using TnDadosInclusaoParcDet = pl::TnSingleton<TnMoxSingletonDadosInclusaoSindDissidioCalculoParcDet>;

class TnMoxDMSindDissidioCalculoParcDet : public pl::TnDM {
 public:
  static void GerarPrincAction(const pl::TnClassInfo& c, pl::TnActionList& l, const pl::TnNotifyEvent& e);

  void DataModuleCreate() override;

  virtual std::string ChavePrimaria() const;
  virtual int PegarTipoObjeto() const { return 1; }
  // The nineteen columns of the table, in key order; with a condition, only
  // the rows of one contract's effective calculation.
  virtual std::string SQLPadrao() const;
  virtual std::string SQLContrato(int empresa, int periodoDissidio, int contrato, int dissidio) const;
  // Closes the dataset, takes the text and opens it again.
  virtual void Abrir(const std::string& sql);
  pl::TnClientDataSet& nClientDataSet() { return *dados_; }

  // A new row with the holder's keys, instalment 1, typed, zero amounts.
  virtual void nClientDataSetNewRecord();
  // Checks the company and agreement; a new row takes the next SEQ of its
  // seven other key values.
  virtual void nClientDataSetBeforePost();
  // Puts the current row in edit, keeping its key for the update.
  virtual void Editar();
  // Posts the current row and writes it (insert or update) in one transaction.
  virtual void Gravar();
  // Deletes the current row from the table and the dataset.
  virtual void Excluir();

  // --- the grid's look ----------------------------------------------------------------
  // The look-up description of a column of the current row ("" for a column
  // without look-up or a code nobody has), e.g. CODIGOEVENTO -> the event's
  // description, CODIGOPERCALCULO -> "07/2025 - Folha Mensal".
  virtual std::string Descricao(std::string_view coluna);
  // The column's value as the grid shows it: the base with nine decimals,
  // the value with two, the competence as month and year, the origin by its
  // name; other columns as stored.
  virtual std::string TextoExibido(std::string_view coluna);
  // The edit mask of the current row's reference, by its event
  // (EXTERNO("PEGARMASCARAREFEREVENTO" , [CODIGOEVENTO])).
  virtual std::string MascaraReferencia();

 private:
  // Grid labels and shown columns of the fields.
  void ConfigurarCampos();
  std::unique_ptr<pl::TnClientDataSet> dados_;
  std::vector<pl::Variant> chaveEditada_;
};

// Opens the detail of one contract's effective calculation: fills the
// holder, shows the filtered rows (`mostrar` stands for the modal window)
// and releases the holder, the form and the module afterwards, also when a
// step fails.
inline void AbrirDetalhamentoDissidio(int empresa, int periodoDissidio, int contrato, int dissidio,
                                      const std::function<void(TnMoxDMSindDissidioCalculoParcDet&)>& mostrar) {
  pl::TnComponent* dm = nullptr;
  try {
    dm = pl::CriarDMNovo("TnMoxDMSindDissidioCalculoParcDet");
    auto* base = dynamic_cast<pl::TnDM*>(dm);
    if (!base) throw pl::Exception("A classe \"TnMoxDMSindDissidioCalculoParcDet\" não é do tipo esperado.");
    auto& det = *static_cast<TnMoxDMSindDissidioCalculoParcDet*>(base);
    auto* h = TnDadosInclusaoParcDet::GetInstance();
    h->CodigoEmpresa = empresa;
    h->CodigoPerCalculoDissidio = periodoDissidio;
    h->CodigoFuncContr = contrato;
    h->CodigoSindDissidioEmp = dissidio;
    det.Abrir(det.SQLContrato(empresa, periodoDissidio, contrato, dissidio));
    if (mostrar) mostrar(det);
  } catch (...) {
    TnDadosInclusaoParcDet::ReleaseInstance();
    if (dm) pl::DestruirDMDefinitivo(dm);
    throw;
  }
  TnDadosInclusaoParcDet::ReleaseInstance();
  pl::DestruirDMDefinitivo(dm);
}

}  // namespace staffdesk
