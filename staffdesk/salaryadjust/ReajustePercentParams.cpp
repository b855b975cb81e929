// The parameters record of the percentage adjustment, its selection filter
// and the factory's look-up in the dependency container.
#include <string>

#include "platform/core/Container.h"
#include "platform/core/DateUtils.h"
#include "platform/core/Exceptions.h"
#include "platform/core/Format.h"
#include "platform/core/StrUtils.h"
#include "platform/db/ExecutarSQL.h"
#include "platform/db/SqlFiltros.h"
#include "platform/screens/Painel.h"
#include "platform/screens/ParamItem.h"
#include "staffdesk/salaryadjust/ReajustePercent.h"

using namespace pl;

namespace staffdesk {

// Walks the table given by Campos() and writes each panel value through the field's untyped
// pointer, so the type tag of an entry decides the cast. TReajustePercentParams calls this in its
// constructor body, when its members already hold their initial values and its own Campos() is the
// one reached.
void TnMoxOGenericParams::Ler(const TnpqDovodOroza& painel) {
  for (const Campo& c : Campos()) {
    const TnpqParamItem* item = painel.ParamUnCheck(std::string("p") + c.Nome);
    if (!item) continue;
    switch (c.Tipo) {
      case TnTipoCampoParam::tcInteiro: *static_cast<int*>(c.Valor) = item->GetAsInteger(); break;
      case TnTipoCampoParam::tcTexto: *static_cast<std::string*>(c.Valor) = Trim(item->GetAsString()); break;
      case TnTipoCampoParam::tcData: {
        // A date item that is present but unreadable overwrites the field with 0, unlike an absent
        // item, which was skipped above.
        TDateTime d = 0;
        *static_cast<TDateTime*>(c.Valor) = TryStrToDateTime(Trim(item->GetText()), d) ? d : 0;
        break;
      }
      case TnTipoCampoParam::tcMoeda: *static_cast<double*>(c.Valor) = item->GetAsFloat(); break;
      // tcOutro ends here; the fields listed before it have already been filled.
      default: throw Exception("Tipo de parâmetro não suportado!");
    }
  }
}

// Each entry's tag must match the member's real type, because Ler casts the pointer without a
// check: tcInteiro for int, tcTexto for std::string, tcData for TDateTime, tcMoeda for double. The
// pointers aim into this very object, so the table is built anew on each call and must not outlive
// the record or be used for a copy.
std::vector<TnMoxOGenericParams::Campo> TReajustePercentParams::Campos() {
  using T = TnTipoCampoParam;
  return {{"EmpresasLote", T::tcTexto, &EmpresasLote},
          {"CodigoLote", T::tcInteiro, &CodigoLote},
          {"Data", T::tcData, &Data},
          {"CodigoMotivo", T::tcInteiro, &CodigoMotivo},
          {"DataEfeito", T::tcData, &DataEfeito},
          {"DescrSal", T::tcTexto, &DescrSal},
          {"TipoReajuste", T::tcInteiro, &TipoReajuste},
          {"Normativo", T::tcTexto, &Normativo},
          {"Admitido", T::tcTexto, &Admitido},
          {"Demitido", T::tcTexto, &Demitido},
          {"AtuSal", T::tcTexto, &AtuSal},
          {"AtuCompl", T::tcTexto, &AtuCompl},
          {"AtuAntec", T::tcTexto, &AtuAntec},
          {"OndeAtu", T::tcInteiro, &OndeAtu},
          {"Arredondar", T::tcInteiro, &Arredondar},
          {"SalarioAnterior", T::tcMoeda, &SalarioAnterior},
          {"Operador", T::tcInteiro, &Operador},
          {"NovoSalario", T::tcMoeda, &NovoSalario},
          {"CodigoGrupoProc", T::tcInteiro, &CodigoGrupoProc},
          {"Empresas", T::tcTexto, &Empresas},
          {"Estabs", T::tcTexto, &Estabs},
          {"Organs", T::tcTexto, &Organs},
          {"DataInicial", T::tcData, &DataInicial},
          {"DataFinal", T::tcData, &DataFinal},
          {"Funcs", T::tcTexto, &Funcs},
          {"CodigoProfTipoAula", T::tcTexto, &CodigoProfTipoAula},
          {"Sinds", T::tcTexto, &Sinds},
          {"TiposContrs", T::tcTexto, &TiposContrs},
          {"CodigoCargo", T::tcTexto, &CodigoCargo},
          {"CodigoEscala", T::tcTexto, &CodigoEscala}};
}

// " 1 " is yes; "S", "T" and an empty text are no.
bool SimReajuste(std::string_view valor) { return Trim(valor) == "1"; }

std::string EmpresasReajuste(const TReajustePercentParams& p) {
  return EmpresasGrupoCalculo(p.CodigoGrupoProc, p.Empresas, true);
}

// Conditions name the aliases FL, FSI, FC, FE and F directly, so a query that takes this filter
// has to join those tables whenever the matching selection is filled.
std::string MontarFiltroReajuste(TReajustePercentParams& p, std::string_view alias) {
  std::string r = FilterInterval("%0:s.CodigoEmpresa", EmpresasReajuste(p));
  if (!p.Funcs.empty()) r += FilterInterval("%0:s.CodigoFuncContr", p.Funcs);
  if (!p.Estabs.empty() || !p.Organs.empty()) {
    if (!p.Estabs.empty()) r += FilterInterval("FL.CodigoEstab", p.Estabs);
    if (!p.Organs.empty()) r += FilterInterval("FL.ClassifOrgan", p.Organs, tiString);
    r += "\r\n";
  }
  // An entry is converted only while it lacks its own column name. A code list such as "3,5" in
  // Sinds becomes a condition on FSI.CodigoSind; the next call finds that name, in either letter
  // case, and leaves the text alone instead of wrapping it twice.
  const std::pair<std::string*, const char*> outros[] = {{&p.Sinds, "FSI.CodigoSind"},
                                                          {&p.CodigoCargo, "FC.CodigoCargo"},
                                                          {&p.CodigoEscala, "FE.CodigoEscala"},
                                                          {&p.TiposContrs, "F.CodigoTipoContr"}};
  for (const auto& [campo, coluna] : outros)
    if (!campo->empty() && UpperCase(*campo).find(UpperCase(coluna)) == std::string::npos)
      *campo = FilterInterval(coluna, *campo) + " ";
  r += p.Sinds + " " + p.TiposContrs + " " + p.CodigoCargo + " " + p.CodigoEscala;
  // Only the alias is replaced: an organogram condition holds LIKE '...%'.
  return StringReplace(r, "%0:s", alias);
}

std::shared_ptr<IReajustePercentFactory> ReajustePercentFactory() {
  std::shared_ptr<IReajustePercentFactory> f;
  // The more specific exception has to be caught first, or it would end in the look-up message.
  try {
    f = Container().Resolve<IReajustePercentFactory>("IReajustePercentFactory");
  } catch (const EInterfaceNaoSuportada&) {
    throw Exception("TContainerDependencia: Interface não suportada");
  } catch (const std::exception& e) {
    throw Exception(std::string("TContainerDependencia: Erro ao buscar Classe \"") + e.what() +
                    "\". Verifique se a unit da classe está sendo inicializada");
  }
  // A null result gets the same message, so callers receive a non-null factory or an exception.
  if (!f) throw Exception("TContainerDependencia: Interface não suportada");
  return f;
}

}  // namespace staffdesk
