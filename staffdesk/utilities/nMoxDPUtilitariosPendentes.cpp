// The utilities of the catalogue whose work is not built yet: each has its
// menu action and raises "<Classe>: não disponível ainda" when run. A
// utility built later moves out of this unit into its own.
#include "platform/screens/DM.h"
#include "platform/screens/Variantes.h"
#include "staffdesk/utilities/CatalogoUtilitarios.h"
#include "wagebase/payroll-records/NaoDisponivel.h"

#define FOLHA_UTILITARIO_PENDENTE(Classe, Base)                                                        \
  namespace staffdesk {                                                                                 \
  class Classe : public Base {                                                                          \
   public:                                                                                              \
    static void GerarPrincAction(const pl::TnClassInfo& c, pl::TnActionList& l, const pl::TnNotifyEvent& e) { \
      GerarAcaoUtilitario(c, l, e);                                                                     \
    }                                                                                                   \
    void Executar() override { NaoDisponivel(#Classe); }                                                \
  };                                                                                                    \
  }                                                                                                     \
  PL_REGISTER_CLASS(staffdesk::Classe)

