// Occupational safety, eSocial rules and input masks.
#include "platform/core/Config.h"
#include "platform/core/DateUtils.h"
#include "platform/core/StrUtils.h"
#include "platform/data/ClientDataSet.h"
#include "platform/db/ExecutarSQL.h"
#include "platform/ledger/TnUtilDataFaseamentoeSocial.h"
#include "platform/ledger/eSocialMox.h"
#include "staffdesk/fieldexpressions/Argumentos.h"
#include "staffdesk/fieldexpressions/nMoxFieldExpressions.h"
#include "wagebase/payroll-records/NaoDisponivel.h"

namespace staffdesk {

using namespace fe;
using pl::Variant;

namespace {

// Substituto: the platform's masks of the special federal inscriptions — (1 CNPJ, 2 CPF, 6 CEI) written as
// plain edit masks.
std::string MascaraEspeciais(int tipo, bool) {
  switch (tipo) {
    case 1:
      return "99.999.999/9999-99";
    case 2:
      return "999.999.999-99";
    case 6:
      return "99.999.99999/99";
    default:
      return {};
  }
}

// Substituto: the platform's preparation of an edit mask — gives it unchanged.
std::string PrepararMascara(std::string_view mascara, bool) { return std::string(mascara); }

}  // namespace

bool AtendeFaseamento(int tipoAmbiente, int faseamento, pl::TDateTime data, int tipoEvento) {
  return pl::ControleDataFaseamentoeSocial().AtendeFaseamento(tipoAmbiente, faseamento, data, tipoEvento);
}

Variant TnMoxFieldExpressions::EMPRESAATENDEFASEAMENTO(const pl::TListaParametros& p) {
  const pl::TeSocialCFGEmpresa cfg = pl::eSocialMox().PegarCFGEmpresa(ArgInt(p, 1), true);
  return Variant(AtendeFaseamento(cfg.TipoAmbiente, cfg.Faseamento, ArgData(p, 2), ArgInt(p, 3)));
}

Variant TnMoxFieldExpressions::LEIAUTEESOCIALMAIORIGUAL0205(const pl::TListaParametros&) {
  return Variant(true);
}

Variant TnMoxFieldExpressions::UTILIZAMONITORTRANSMISSAOEVENTOS(const pl::TListaParametros&) {
  return ComTratamento("UTILIZAMONITORTRANSMISSAOEVENTOS", [] {
    // Substituto: the eSocial object's transmission-monitor switch — read from the configuration.
    return Variant(pl::nConfig().GetBool("UsarMonitorTransmissaoEventos"));
  });
}

Variant TnMoxFieldExpressions::LIMPARHORAATEACIDTRABFUNCCATSST(const pl::TListaParametros& p) {
  const int empresa = ArgInt(p, 1), chave = ArgInt(p, 2), tipo = ArgInt(p, 3);
  const pl::TDateTime data = ArgData(p, 4);
  const bool producao = pl::eSocialMox().PegarCFGEmpresa(empresa, true).TipoAmbiente == 1;
  const pl::TDateTime limite = producao ? pl::EncodeDate(2022, 7, 20) : pl::EncodeDate(2022, 7, 4);
  if (chave != 1) return Variant(false);
  if (data >= limite) return Variant(tipo != 1 && tipo != 3);
  return Variant(tipo != 1);
}

Variant TnMoxFieldExpressions::OBRIGADESCRICAOFATORRISCO(const pl::TListaParametros& p) {
  if (Arg(p, 1).empty()) return Variant(true);
  // Substituto: the platform's risk-factor enumeration (`TnFatorRisco`) and its names, which no table here
  // holds — raises "não disponível ainda".
  NaoDisponivel("TnFatorRisco.NameToEnum");
}

Variant TnMoxFieldExpressions::BUSCARCIPA(const pl::TListaParametros& p) {
  return ComTratamento("BUSCARCIPA", [&] {
    return Variant(
        pl::VarToIntDef(ValorCampo("CIPA", "CODIGOCIPA", "CODIGOCIPA = " + VInt(ArgInt(p, 1))), 0) > 0);
  });
}

Variant TnMoxFieldExpressions::BUSCARFUNCCIPA(const pl::TListaParametros& p) {
  return ComTratamento("BUSCARFUNCCIPA", [&] {
    const std::string condicao =
        "CODIGOEMPRESA       = " + VInt(ArgInt(p, 1)) + " AND CODIGOFUNCCONTR = " + VInt(ArgInt(p, 2)) +
        " AND CODIGOCIPA      = " + VInt(ArgInt(p, 3)) + " AND DATAINICIAL     = " + VData(ArgData(p, 4));
    return Variant(pl::VarToIntDef(ValorCampo("FUNCCIPA", "CODIGOCIPA", condicao), 0) > 0);
  });
}

Variant TnMoxFieldExpressions::CALCULADATAFINALESTABILIDADE(const pl::TListaParametros& p) {
  return ComTratamento("CALCULADATAFINALESTABILIDADE", [&] {
    if (ArgEhInteiro(p, 3) && ArgInt(p, 3) != 0) return Variant(Arg(p, 3));
    const int tipo = ArgInt(p, 1);
    if (tipo == 0 || ArgData(p, 2) == 0) return Variant(std::string());
    const int dias = pl::VarToIntDef(ValorCampo("Estabilidade", "Dias", "CODIGOESTABIL = " + VInt(tipo)), 1);
    return Variant::FromDate(ArgDataEstrita(p, 2) + (dias - 1));
  });
}

Variant TnMoxFieldExpressions::DESLIGAMENTOAGRUPCONTRATUAL(const pl::TListaParametros& p) {
  // The reason is stored as text: compared with the text '44' so both
  // databases accept it.
  return Variant(pl::VarToIntDef(ValorCampo("CAUSADEMISSAO", "CODIGOMOTIVODESLIG",
                                            "CODIGOCAUSA = " + std::to_string(ArgInt(p, 1)) +
                                                " AND (CODIGOMOTIVODESLIG in ('44'))"),
                                 0) > 0);
}

Variant TnMoxFieldExpressions::PEGARMASCARANRINSCSUCEDIDO(const pl::TListaParametros& p) {
  if (!ArgEhInteiro(p, 1)) return Variant(std::string());
  return Variant(MascaraEspeciais(ArgInt(p, 1), true));
}

Variant TnMoxFieldExpressions::PEGARMASCARATITULOELEITOR(const pl::TListaParametros&) {
  return Variant(PrepararMascara("9999999999/99", true));
}

Variant TnMoxFieldExpressions::PEGARMASKESTADO(const pl::TListaParametros& p) {
  if (Arg(p, 1).empty()) return Variant(std::string());
  return ValorCampo("ESTADO", "MASCINSCRESTAD", "SIGLAESTADO = " + V(SemAspas(Arg(p, 1))));
}

}  // namespace staffdesk
