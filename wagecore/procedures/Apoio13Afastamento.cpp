/*
 * Reads the 15-day setting of a leave situation and warns when an event expects another one. The
 * reading repositions the container's FcurSituacao cursor; the warning compares nothing itself and
 * prints the two settings its caller hands over.
 */
#include "wagecore/procedures/Apoio13Afastamento.h"

#include "platform/core/StrUtils.h"
#include "platform/ui/Aviso.h"
#include "wagecore/calculation-input/CalculoContainer.h"
#include "wagecore/calculation-input/CalculoContainerBusca.h"
#include "wagecore/calculation-input/CalculoContainerLinhas.h"

namespace apoio13 {

bool AvoSup15DiasSituacao(TCalculoContainer& c, bool acidente, std::string& valor) {
  const int situacao = acidente ? kSitAcidenteTrabalho : kSitServicoMilitar;
  // With the situation missing, valor keeps what the caller had in it, so the result has to be
  // tested first.
  if (!container_busca::Localizar(c.FcurSituacao, {pl::Variant(situacao)})) return false;
  valor = pl::Trim(container_linhas::Texto(c.FcurSituacao, kSitAvoSup15Dias));
  return true;
}

void AvisarAvoSup15Dias(TCalculoContainer& c, int evento, const std::string& estrut, bool acidente,
                        const char* configurado, const char* esperado) {
  // Without a warning manager the message is dropped and the calculation goes on.
  if (c.FGerenteAviso == nullptr) return;
  const std::string nome = acidente ? "Acidente de Trabalho" : "Serviço Militar";
  c.FGerenteAviso->AddTituloMensagem(
      "Situação: " + nome + " está configurada como Avo Sup. 15 Dias 13º = " + configurado, kTipoAvisoTitulo);
  c.FGerenteAviso->AddAviso("Para o Evento: " + Int(evento) + " com a Estrutura " + estrut +
                                " deve estar configurada como " + esperado + ".",
                            c.FCodigoEmpresa);
}

}  // namespace apoio13
