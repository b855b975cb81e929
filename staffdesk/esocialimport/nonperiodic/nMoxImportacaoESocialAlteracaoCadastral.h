#pragma once
// A worker registration change (S-2205) with the worker's dependants,
// staged into IMPXMLALTCADASTRAL (one row per company, CPF and change date)
// and IMPXMLALTCADASTRALDEP (one row per dependant).
#include <string>
#include <vector>

#include "platform/core/Variant.h"
#include "platform/ledger/eSocialEnums.h"
#include "staffdesk/esocialimport/engine/nMoxImportacaoESocialRegistro.h"
#include "staffdesk/esocialimport/engine/nMoxSingletonLista.h"

namespace staffdesk {

struct TAltCadastralDependentes {
  int CodigoEmpresa = 0;
  std::string CPFTrab;
  pl::Variant DataAlteracao;  // the element's text (yyyy-mm-dd)
  std::string TipoDependente, NomeDependente;
  pl::Variant DataNascimento;  // the element's text (yyyy-mm-dd)
  std::string CPFDependente, IRRFDependente, DependenteSalarioFamilia, IncapacidadeTrabalho, SexoDependente, DscDep;
};

class TnMoxImportacaoESocialAlteracaoCadastral : public TnMoxImportacaoESocialRegistro {
 public:
  int CodigoEmpresa = 0;
  std::string CPFTrab;
  pl::Variant DataAlteracao = pl::Variant::Null();  // the element's text (yyyy-mm-dd)
  std::string NomeTrab, Sexo;
  int RacaCor = 0, EstadoCivil = 0;
  std::string GrauInstrucao, DescricaoLograd, NumeroLograd, Bairro, Cep;
  int CodigoMunic = 0;
  std::string UF, DefFisica, DefVisual, DefAuditiva, DefMental, DefIntelectual, ReabReadap, InfoCota;
  std::string ReciboESocial, NomeSocial, TipoLograd, FonePrincipal, EmailPrincipal;
  pl::TneSocialVersaoLeiaute VersaoLeiaute{};
  std::string NrRecibo;
  int StatusFuncPessoa = 0;
  std::vector<TAltCadastralDependentes> ListaDependentes;
  pl::Variant DataHoraProcessamento;  // Empty without a download envelope

  // Writes the change and its dependants in one transaction: the change row
  // inserted or updated (a stored one processed at the same second or later,
  // or already in the payroll, refuses it), each dependant updated on its
  // own key when staged, inserted otherwise. Never raises.
  bool PersistirDados();
  // Those of `registros` with a new row (no staged change of the worker),
  // written together; the others are left to PersistirDados.
  static std::vector<TnMoxImportacaoESocialAlteracaoCadastral*> GravarEmBloco(
      const std::vector<TnMoxImportacaoESocialAlteracaoCadastral*>& registros);
};

// The registration-change list (key: the XML file name).
class TnMoxSingletonListaAlteracaoCadastral
    : public TnMoxSingletonListaRegistro<TnMoxImportacaoESocialAlteracaoCadastral,
                                         &TnMoxImportacaoESocialAlteracaoCadastral::PersistirDados> {};
using TnInstanciaListaAlteracaoCadastral = TnInstanciaLista<TnMoxSingletonListaAlteracaoCadastral>;
inline TnMoxSingletonListaAlteracaoCadastral& nMoxSingletonListaAlteracaoCadastral() {
  return TnInstanciaListaAlteracaoCadastral::Get();
}

}  // namespace staffdesk
