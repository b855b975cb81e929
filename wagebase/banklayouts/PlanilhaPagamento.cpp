#include "wagebase/banklayouts/PlanilhaPagamento.h"

#include "platform/core/Exceptions.h"
#include "platform/core/ModeFlags.h"
#include "platform/ui/Aviso.h"
#include "wagebase/banklayouts/ArquivoLeiaute.h"

using namespace pl;

std::string CpfPlanilha(std::int64_t cpf, const std::string& chaveFavorecido) {
  const std::string digitos = std::to_string(cpf);
  if (cpf < 0 || digitos.size() > 11)
    throw Exception("Planilha de pagamento: o CPF " + digitos + " do favorecido " + chaveFavorecido +
                    " não cabe em 11 dígitos. Arquivo não gerado.");
  return ComDigitos(cpf, 11);
}

bool GerarPlanilhaPagamento(TnAviso& aviso, const std::string& pasta, const std::string& nome,
                            const std::function<void(TGeneratorFile&)>& criarRecord) {
  std::unique_ptr<TGeneratorFile> gerador;
  try {
    gerador = FDefaulGeneratorClass();
    gerador->SetPasta(pasta);
    gerador->SetNomeArquivo(nome);
    gerador->SetOutputKind(okPlanilha);
    criarRecord(*gerador);
    ExecutarGeradorLeiaute(*gerador, "Planilha de pagamento");
  } catch (const pl::EAbort&) {
    if (gerador) gerador->Close();
    throw;  // a stop asked for: not a failure of the file
  } catch (const std::exception& e) {
    if (gerador) gerador->Close();
    if (!EhCalcAutoFolha())
      aviso.AddTituloMensagem(std::string("Processo concluído com falha: ") + e.what(), 5);
    return false;
  }
  if (!EhCalcAutoFolha()) aviso.AddTituloMensagem("Arquivo gerado com sucesso!", 5);
  aviso.AddConfirmacao(EhCloud() ? std::string() : CaminhoArquivoLeiaute(pasta, nome));
  return true;
}
