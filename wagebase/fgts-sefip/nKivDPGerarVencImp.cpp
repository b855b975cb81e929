/*
 * Validates a tax code and a range of months, then inserts or updates one due date per month. The
 * parameters are read and checked first, the request is logged, and the months are then written
 * between the opening of a transaction and its single commit. Months that already have a due date
 * are skipped or overwritten according to pSubstituir, and the closing message reports both
 * counts. The due-date rules themselves come from the shared tax functions.
 */
#include "wagebase/fgts-sefip/nKivDPGerarVencImp.h"

#include "platform/core/DateUtils.h"
#include "platform/core/Exceptions.h"
#include "platform/core/Format.h"
#include "platform/core/StrUtils.h"
#include "platform/db/Conexao.h"
#include "platform/db/ExecutarSQL.h"
#include "platform/db/ExecutarSQLValor.h"
#include "wagebase/shared-rules/VencimentoImposto.h"

using namespace pl;

// Executar reads the parameters by these aliases as plain text, so a renamed alias has to change
// there too.
const ParamItemDef TnKivDPGerarVencImp::Form[] = {
    {.Alias = "pCodigoImposto", .Tipo = TnTipoValor::Inteiro},
    {.Alias = "pVariacaoImposto", .Tipo = TnTipoValor::Inteiro},
    {.Alias = "pDataInicial", .Tipo = TnTipoValor::Data},
    {.Alias = "pDataFinal", .Tipo = TnTipoValor::Data},
    {.Alias = "pCodigoEmpresa", .Tipo = TnTipoValor::Inteiro},
    {.Alias = "pSubstituir", .Tipo = TnTipoValor::Texto},
    {.Alias = "pDecimoTerceiro", .Tipo = TnTipoValor::Texto},
};

std::span<const ParamItemDef> TnKivDPGerarVencImp::FormParams() const { return Form; }

std::vector<std::string>& TnKivDPGerarVencImp::Pedidos() {
  static std::vector<std::string> pedidos;
  return pedidos;
}

void TnKivDPGerarVencImp::Executar() {
  TnDMDovodOroza::Executar();
  // Blank or non-numeric text becomes 0. For the tax that is refused below; for the variation 0 is
  // accepted as a value.
  const int imposto = StrToIntDef(Trim(Param("pCodigoImposto")), 0);
  const int variacao = StrToIntDef(Trim(Param("pVariacaoImposto")), 0);
  if (imposto <= 0) throw Exception("Vencimentos não gerados: imposto não informado.");
  if (Item("pDataInicial").IsNull() || Item("pDataFinal").IsNull())
    throw Exception("Vencimentos não gerados: informe o período inicial e final.");
  // The start goes back to the first of its month because that day is the key of the row. From 15
  // March to 10 May the loop visits 1 March, 1 April and 1 May, so three months are handled.
  const TDateTime inicio = StartOfTheMonth(Item("pDataInicial").GetAsDate());
  const TDateTime fim = DateOf(Item("pDataFinal").GetAsDate());
  // The comparison uses the rounded start: 20 March to 5 March passes, as the start is already 1
  // March, and handles March.
  if (fim < inicio) throw Exception("Vencimentos não gerados: o período final é anterior ao inicial.");
  const bool substituir = Trim(Param("pSubstituir")) == "1";
  const bool decimoTerceiro = Trim(Param("pDecimoTerceiro")) == "1";
  const std::string pedido = "Imposto " + Param("pCodigoImposto") + "-" + Param("pVariacaoImposto") + " de " +
                             Param("pDataInicial") + " a " + Param("pDataFinal") + ", empresa " +
                             Param("pCodigoEmpresa") + ", substituir " + Param("pSubstituir");
  // A run refused by the checks above leaves no line here; one that fails later, in the database,
  // does.
  Pedidos().push_back(pedido);

  // The due day depends only on tax and variation, so it is fetched once for all months.
  const int dia = DiaVencimentoImposto(imposto, variacao);
  int gravados = 0, mantidos = 0;
  // Commit comes after the loop, so an exception in one month skips it for the months already
  // written as well.
  TTransacao transacao;
  for (TDateTime mes = inicio; mes <= fim; mes = IncMonth(mes, 1)) {
    const Variant chave = Variant::FromDate(mes);
    const Variant fimMes = Variant::FromDate(DateOf(EndOfTheMonth(mes)));
    const Variant venc = Variant::FromDate(VencimentoLegalImposto(dia, mes, decimoTerceiro));
    const bool existe =
        VarToIntDef(ExecutarSQLValor("SELECT COUNT(*) FROM IMPOSTOVENCIMENTO WHERE CODIGOIMPOSTO = :C AND "
                                     "VARIACAOIMPOSTO = :V AND PERIODOAPURACAOINICIAL = :P",
                                     VarArrayOf({imposto, variacao, chave})),
                    0) > 0;
    // Without substitution an existing month is only counted, and its due date stays untouched.
    if (existe && !substituir) {
      ++mantidos;
      continue;
    }
    // The value arrays follow the order of the markers in each statement: the update starts with
    // the month's end and due date, the insert with the key. Reordering a statement means
    // reordering its array.
    if (existe)
      ExecutarSQLDireto("UPDATE IMPOSTOVENCIMENTO SET PERIODOAPURACAOFINAL = :F, VENCIMENTOQUOTA1 = :Q WHERE "
                        "CODIGOIMPOSTO = :C AND VARIACAOIMPOSTO = :V AND PERIODOAPURACAOINICIAL = :P",
                        VarArrayOf({fimMes, venc, imposto, variacao, chave}));
    else
      ExecutarSQLDireto("INSERT INTO IMPOSTOVENCIMENTO (CODIGOIMPOSTO, VARIACAOIMPOSTO, PERIODOAPURACAOINICIAL, "
                        "PERIODOAPURACAOFINAL, VENCIMENTOQUOTA1) VALUES (:C, :V, :P, :F, :Q)",
                        VarArrayOf({imposto, variacao, chave, fimMes, venc}));
    ++gravados;
  }
  transacao.Commit();
  std::string texto = "Vencimentos do imposto " + std::to_string(imposto) + "/" + std::to_string(variacao) + " de " +
                      FormatDateTime("mm/yyyy", inicio) + " a " + FormatDateTime("mm/yyyy", fim) + ": " +
                      std::to_string(gravados) + " gravado(s)";
  // Example: three months with one already registered and no substitution give "2 gravado(s), 1 já
  // cadastrado(s) mantido(s)".
  if (mantidos > 0) texto += ", " + std::to_string(mantidos) + " já cadastrado(s) mantido(s)";
  MsgTree(ntMsgInformacao, texto + ".");
}

PL_REGISTER_CLASS(TnKivDPGerarVencImp);
