// eSocial layout answers, the S-2190 sent test, the facts a contract type
// may inform and the enabled fields of an event entry.
#include <initializer_list>
#include <string>

#include "platform/core/DateUtils.h"
#include "platform/core/StrUtils.h"
#include "platform/ledger/eSocialEnums.h"
#include "platform/ledger/eSocialLeiauteValidade.h"
#include "platform/ledger/eSocialMox.h"
#include "platform/ledger/eSocialS2190.h"
#include "staffdesk/fieldexpressions/Argumentos.h"
#include "staffdesk/fieldexpressions/nMoxFieldExpressions.h"

namespace staffdesk {

using namespace fe;
using pl::Variant;

namespace {

bool Em(int v, std::initializer_list<int> lista) {
  for (int x : lista)
    if (x == v) return true;
  return false;
}

// Procedures whose entries take both the reference and the value.
bool ProcedimentoLivre(int proced) { return Em(proced, {0, 3, 16, 20, 23, 24, 93, 97, 98}); }
// Entries typed by reference only: hours, or days of procedures 1, 4 and 36.
bool SoReferencia(int proced, int refer) { return refer == 1 || (refer == 4 && Em(proced, {1, 4, 36})); }

Variant CampoEvento(int evento, const char* coluna) {
  return ValorCampo("EVENTO", coluna, " CODIGOEVENTO = " + VInt(evento));
}

// The kind of a contract type (TIPOCONTR as a number, "01" is 1) and its eSocial category, read from
// TIPOCONTRATO.
int PegarTipoContrTipoContrato(int tipoContrato) {
  return pl::StrToIntDef(
      pl::Trim(pl::VarToStr(ValorCampo("TIPOCONTRATO", "TIPOCONTR", "CODIGOTIPOCONTR = " + VInt(tipoContrato)))), -1);
}
int PegarCategeSocialTipoContrato(int tipoContrato) {
  return pl::VarToIntDef(ValorCampo("TIPOCONTRATO", "CATEGESOCIAL", "CODIGOTIPOCONTR = " + VInt(tipoContrato)), 0);
}

}  // namespace

Variant TnMoxFieldExpressions::EHLAYOUT010000(const pl::TListaParametros&) { return Variant(true); }
Variant TnMoxFieldExpressions::EHLAYOUTV020500(const pl::TListaParametros&) { return Variant(false); }
Variant TnMoxFieldExpressions::EHLEIAUTESIMPLIFICADOESOCIAL(const pl::TListaParametros&) { return Variant(true); }
Variant TnMoxFieldExpressions::LEIAUTESIMPLIFICADONT062022(const pl::TListaParametros&) { return Variant(true); }
Variant TnMoxFieldExpressions::EHLEIAUTESIMPLIFICADOESOCIAL_01_01(const pl::TListaParametros&) {
  return Variant(true);
}
Variant TnMoxFieldExpressions::LEIAUTEESOCIAL_0101_OU_COMPETENCIA2023(const pl::TListaParametros&) {
  return Variant(false);
}
Variant TnMoxFieldExpressions::PEGAROBRIGATIPOCONTROLEPONTOESOCIAL(const pl::TListaParametros&) {
  return Variant(false);
}

Variant TnMoxFieldExpressions::CONFERIRVERSAOLEIAUTE(const pl::TListaParametros& p) {
  if (!ParamsTemValor(p)) return Variant(false);
  int empresa = ArgInt(p, 1);
  if (empresa == 0) empresa = ExternaInt("gCodigoEmpresaAtiva");
  pl::TDateTime data = pl::Now();
  const std::string texto = pl::Trim(Arg(p, 2));
  if (p.size() >= 2 && !texto.empty() && texto != "NULL" && texto != "-1") {
    data = ArgData(p, 2);
    if (data == 0) data = pl::Now();
  }
  pl::TneSocialVersaoLeiaute versao = pl::TneSocialVersaoLeiaute::nvlNenhuma;
  if (p.size() >= 3) {
    try {
      versao = pl::TneSocialVersaoLeiauteEnum::ValueToEnum(ArgInt(p, 3));
    } catch (...) {
      versao = pl::TneSocialVersaoLeiaute::nvlNenhuma;
    }
    if (versao == pl::TneSocialVersaoLeiaute::nvlNenhuma)
      ParametroInvalido("CONFERIRVERSAOLEIAUTE - Enumerador eSocial");
  }
  const pl::TDateTime valida = pl::TneSocialVersaoLeiauteCfg::PegarDataCompetenciaValida(empresa);
  return Variant(pl::ConferirVersaoLeiaute(empresa, versao) && data >= valida);
}

Variant TnMoxFieldExpressions::HABILITAINCIDESOCIALCONTRSIND(const pl::TListaParametros&) {
  return Variant(pl::EhIncidenciaCONTRSINDValidaLeiauteSimplificado());
}

Variant TnMoxFieldExpressions::TEMS2190ENVIADO(const pl::TListaParametros& p) {
  return ComTratamento("TEMS2190ENVIADO", [&] {
    const std::string matricula = p.size() >= 3 ? Arg(p, 3) : std::string("0");
    return Variant(pl::TnMoxeSocialGravarEventoS2190::PegarTransacaoS2190Enviado(ArgIntEstrito(p, 1), Arg(p, 2),
                                                                                 matricula, ArgInt(p, 4)) != 0);
  });
}

Variant TnMoxFieldExpressions::PODEINFORMARFATO(const pl::TListaParametros& p) {
  return ComTratamento("PODEINFORMARFATO", [&] {
    if (p.size() < 2) return Variant(false);
    const int tipo = ArgInt(p, 2);
    if (PegarTipoContrTipoContrato(tipo) != 1) return Variant(false);
    const int categoria = PegarCategeSocialTipoContrato(tipo);
    return Variant(categoria != 107 && categoria != 108);
  });
}

Variant TnMoxFieldExpressions::VERIFICACAMPOREFERENCIA(const pl::TListaParametros& p) {
  return ComTratamento("VERIFICACAMPOREFERENCIA", [&] {
    const int evento = ArgInt(p, 1);
    if (evento == 0) return Variant(false);
    const Variant proced = CampoEvento(evento, "CODIGOPROCED");
    const Variant refer = CampoEvento(evento, "REFEREVENTO");
    if (proced.IsClear() || refer.IsClear()) return Variant(false);
    const int pr = pl::VarToIntDef(proced, 0), re = pl::VarToIntDef(refer, 0);
    return Variant(ProcedimentoLivre(pr) || SoReferencia(pr, re));
  });
}

Variant TnMoxFieldExpressions::VERIFICACAMPOVALOR(const pl::TListaParametros& p) {
  return ComTratamento("VERIFICACAMPOVALOR", [&] {
    const int evento = ArgInt(p, 1);
    if (evento == 0) return Variant(false);
    const int pr = pl::VarToIntDef(CampoEvento(evento, "CODIGOPROCED"), 0);
    const int re = pl::VarToIntDef(CampoEvento(evento, "REFEREVENTO"), 0);
    if (ProcedimentoLivre(pr)) return Variant(true);
    return Variant(!SoReferencia(pr, re));
  });
}

Variant TnMoxFieldExpressions::CALCULARAUTOTEMPOPREDADOSIGUALNAO(const pl::TListaParametros& p) {
  return Variant(ArgInt(p, 1) == 0);
}

}  // namespace staffdesk
