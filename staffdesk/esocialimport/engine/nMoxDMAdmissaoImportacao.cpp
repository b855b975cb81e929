/*
 * Ties six tables that the admission import writes to their key columns and registers the modules
 * under their class names, so that the import can create them from a string. The key orders the
 * rows read and finds the stored row of an update or a removal. Only the dependants' module adds
 * behaviour: when a new row is posted it gives the row its number within the contract, taken from
 * the table or from its own memory, and then from the rows still in the change log.
 */
#include "staffdesk/esocialimport/engine/nMoxDMAdmissaoImportacao.h"

#include "platform/db/ExecutarSQL.h"

namespace staffdesk {

TnMoxDMFuncContratoPre::TnMoxDMFuncContratoPre()
    : TnMoxDMTabelaImportacao("FUNCCONTRATOPRE", {}, "CODIGOEMPRESA;CODIGOFUNCCONTR;CPFFUNC") {}

TnMoxDMDependenteRascunho::TnMoxDMDependenteRascunho()
    : TnMoxDMTabelaImportacao("DEPENDENTERASCUNHO", {}, "CODIGOEMPRESA;CODIGOFUNCCONTR;SEQDEPENDENTE") {}

void TnMoxDMDependenteRascunho::PreencherNovaLinha(pl::TnClientDataSet& ds) {
  pl::TField* seq = ds.FieldByName("SEQDEPENDENTE");
  // A number the caller set is kept and raises the memory: after a row set to 5, an unnumbered row
  // of an empty open starts from 6.
  if (!seq->IsNull() && seq->AsInteger() > 0) {
    if (seq->AsInteger() > maiorSeq_) maiorSeq_ = seq->AsInteger();
    return;
  }
  const pl::Variant empresa = ds.FieldByName("CODIGOEMPRESA")->AsVariant();
  const pl::Variant contrato = ds.FieldByName("CODIGOFUNCCONTR")->AsVariant();
  // Opened empty (the table held no row of the contract): the stored rows
  // of the contract are the ones this module gave, so nothing is read.
  int proximo = AbertoVazio() ? maiorSeq_ + 1
                              : pl::ExecutarSQL("SELECT COALESCE(MAX(SEQDEPENDENTE), 0) + 1 FROM DEPENDENTERASCUNHO "
                                                "WHERE CODIGOEMPRESA = :E AND CODIGOFUNCCONTR = :C",
                                                pl::Variant(std::vector<pl::Variant>{empresa, contrato}))
                                    ->Fields(0)
                                    ->AsInteger();
  // Rows posted and not applied yet count as well.
  const int iEmp = ds.FieldByName("CODIGOEMPRESA")->Index(), iCon = ds.FieldByName("CODIGOFUNCCONTR")->Index();
  for (const pl::TRowChange& m : ds.GetChanges())
    if (m.kind == pl::TRowChange::Inserted) {
      const auto& v = m.newValues;
      if (v[static_cast<std::size_t>(iEmp)].AsInteger() != empresa.AsInteger() ||
          v[static_cast<std::size_t>(iCon)].AsInteger() != contrato.AsInteger())
        continue;
      const pl::Variant& s = v[static_cast<std::size_t>(seq->Index())];
      // If the query gave 3 and the log holds inserts 3 and 4, the new row gets 5.
      if (!s.IsClear() && s.AsInteger() >= proximo) proximo = s.AsInteger() + 1;
    }
  seq->SetAsInteger(proximo);
  // Applying clears the log, so on an empty open this memory is what stops the next row from
  // taking the same number.
  if (proximo > maiorSeq_) maiorSeq_ = proximo;
}

TnMoxDMDadosObrigatoriosAdmissao::TnMoxDMDadosObrigatoriosAdmissao()
    : TnMoxDMTabelaImportacao("ADMISSAODADOSOBRIG", {}, "CODIGOEMPRESA;CODIGOFUNCCONTR") {}

TnMoxDMDadosNaoObrigatoriosAdmissao::TnMoxDMDadosNaoObrigatoriosAdmissao()
    : TnMoxDMTabelaImportacao("ADMISSAODADOSNAOOBRIG", {}, "CODIGOEMPRESA;CODIGOFUNCCONTR") {}

TnMoxDMDadosXMLAdmissao::TnMoxDMDadosXMLAdmissao()
    : TnMoxDMTabelaImportacao("ADMISSAODADOSXML", {}, "CODIGOEMPRESA;IDESOCIAL;RECIBOESOCIAL") {}

TnMoxDMeSocialPortabilidade::TnMoxDMeSocialPortabilidade()
    : TnMoxDMTabelaImportacao("ESOCIALPORTABILIDADE", {}, "CODIGOEMPRESA;CPF;DATAADM") {}

PL_REGISTER_CLASS(TnMoxDMFuncContratoPre);
PL_REGISTER_CLASS(TnMoxDMDependenteRascunho);
PL_REGISTER_CLASS(TnMoxDMDadosObrigatoriosAdmissao);
PL_REGISTER_CLASS(TnMoxDMDadosNaoObrigatoriosAdmissao);
PL_REGISTER_CLASS(TnMoxDMDadosXMLAdmissao);
PL_REGISTER_CLASS(TnMoxDMeSocialPortabilidade);

}  // namespace staffdesk
