/*
 * Checks a person's documents first and only then builds the form, so a bad CPF, PIS or birth date
 * raises an exception before the page is opened. Both public entries fill the form's inputs, run
 * it modally and turn its result into a bool. The form stays in FForm until the next run replaces
 * it.
 */
#include "recordsdesk/qualification/nmoxOControleESocialQualifOnline.h"

#include "platform/core/Exceptions.h"
#include "platform/core/ModeFlags.h"
#include "recordsdesk/qualification/nmoxQualifDocumentos.h"
#include "wagebase/shared-rules/eSocialQualificacaoOnline.h"

namespace qualif {

// Stops at the first failure, in the order CPF, PIS, birth date. The check digits are tested on
// the bare digits, but the caller's text is left as typed.
void TnmoxOControleESocialQualifOnline::Validar(const std::string& cpf, const std::string& pis,
                                                pl::TDateTime dataNasc) {
  if (!ValidarCPF(PegarCPFeSocial(cpf))) throw pl::Exception("CPF Inválido");
  if (!ValidarPIS(PegarPISeSocial(pis))) throw pl::Exception("PIS Inválido");
  if (!ValidouDataNascimentoeSocial(dataNasc)) throw pl::Exception("Data de Nascimento Inválida");
}

bool TnmoxOControleESocialQualifOnline::Qualificar() {
  if (pl::ModoTeste()) return false;
  Validar(CPF, PIS, DataNasc);
  FForm = std::make_unique<TfrmeSocialQualifOnline>();
  FForm->TipoContrato = TipoContrato;
  FForm->Avisos = Avisos;
  if (CodigoPessoa > 0) {
    FForm->CodigoPessoa = std::to_string(CodigoPessoa);
    FForm->NovoCadastro = false;
    const int r = FForm->ShowModal();
    // OK alone is not enough: a failed recording also gives false.
    return r == mrOk && !FForm->FalhaGravacao();
  }
  // The 0 is CodigoPessoa, since a new person has no code yet.
  std::vector<TnPessoaQualif> pessoa{
      TnPessoaQualif{CodigoTipoContrato, DescTipoContrato, 0, Nome, DataNasc, CPF, PIS}};
  TeSocialQualificacaoOnline registro;
  FForm->CurPessoa = &pessoa;
  FForm->eSocialQualificacaoOnline = &registro;
  FForm->NovoCadastro = true;
  bool ok = false;
  try {
    ok = FForm->ShowModal() == mrOk;
  } catch (const std::exception&) {
    ok = false;
  }
  // The form outlives this call, while pessoa and registro are locals, so its pointers to them are
  // cleared.
  FForm->CurPessoa = nullptr;
  FForm->eSocialQualificacaoOnline = nullptr;
  return ok;
}

bool TnmoxOControleESocialQualifOnline::QualificarSelecao(const std::vector<TnPessoaQualif>& pessoas) {
  if (pl::ModoTeste()) return false;
  for (const TnPessoaQualif& p : pessoas) {
    try {
      Validar(p.Cpf, p.Pis, p.DataNasc);
    } catch (const pl::Exception& e) {
      // Adds the code and name, as in "CPF Inválido: 57 - Ana", so the user can find the row in
      // the selection.
      throw pl::Exception(std::string(e.what()) + ": " + std::to_string(p.CodigoPessoa) + " - " + p.Nome);
    }
  }
  // The form takes a non-const dataset, so it works on a copy of the caller's list.
  std::vector<TnPessoaQualif> dados = pessoas;
  FForm = std::make_unique<TfrmeSocialQualifOnline>();
  FForm->TipoContrato = TipoContrato;
  FForm->Avisos = Avisos;
  FForm->CurPessoa = &dados;
  FForm->NovoCadastro = false;
  const int r = FForm->ShowModal();
  FForm->CurPessoa = nullptr;
  return r == mrOk && !FForm->FalhaGravacao();
}

}  // namespace qualif
