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

namespace {

// The risk factors (eSocial table 24, "agentes nocivos") whose registration
// needs a description: element number of the platform's risk-factor
// enumeration and its code in the table, the codes for which the S-2240
// requires dscAgNoc.
struct TFatorComDescricao {
  int Elemento;
  const char* Codigo;
};
constexpr TFatorComDescricao kFatoresComDescricao[] = {
    {0, "01.01.001"},  {1, "01.02.001"},  {2, "01.03.001"},  {4, "01.04.001"},  {5, "01.05.001"},
    {6, "01.06.001"},  {7, "01.07.001"},  {8, "01.08.001"},  {9, "01.09.001"},  {15, "01.10.001"},
    {17, "01.12.001"}, {18, "01.13.001"}, {19, "01.14.001"}, {20, "01.15.001"}, {21, "01.16.001"},
    {22, "01.17.001"}, {23, "01.18.001"}, {92, "05.01.001"}};

std::string CodigoFatorRisco(std::string_view nome) {
  // The name of a factor carries its table code: "01.01.001", "0101001"
  // or an element name such as "fr01_01_001"; its seven digits make the code.
  std::string digitos;
  for (char c : nome)
    if (c >= '0' && c <= '9') digitos += c;
  if (digitos.size() != 7) return {};
  return digitos.substr(0, 2) + "." + digitos.substr(2, 2) + "." + digitos.substr(4);
}

bool FatorRiscoExigeDescricao(std::string_view nome) {
  const std::string codigo = CodigoFatorRisco(nome);
  for (const TFatorComDescricao& f : kFatoresComDescricao)
    if (codigo == f.Codigo) return true;
  return false;  // a name of no factor, or a factor without description
}

}  // namespace

Variant TnMoxFieldExpressions::OBRIGADESCRICAOFATORRISCO(const pl::TListaParametros& p) {
  const std::string nome = pl::Trim(Arg(p, 1));
  if (nome.empty()) return Variant(true);
  return Variant(FatorRiscoExigeDescricao(nome));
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
