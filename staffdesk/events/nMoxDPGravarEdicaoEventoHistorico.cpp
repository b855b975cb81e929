// Records an event-history entry (EVENTOHISTORICO) from the values a caller
// puts on its panel: motive 3 (legal change) the entry of the validity's
// first month, motive 2 (incidence review) the entry of DATAHISTORICO; the
// entry of that date is rewritten when it exists, else a new sequence is
// added. It runs in the caller's transaction.
#include <span>
#include <string>

#include "platform/core/ClassRegistry.h"
#include "platform/core/DateUtils.h"
#include "platform/core/Exceptions.h"
#include "platform/core/StrUtils.h"
#include "platform/data/ClientDataSet.h"
#include "platform/db/ExecutarSQL.h"
#include "platform/screens/DM.h"
#include "platform/screens/Painel.h"

namespace staffdesk {

namespace {

const pl::ParamItemDef kForm[] = {
    {.Alias = "PEVENTOMOTIVOALTERACAO"}, {.Alias = "PDATAINICIALVIGENCIA"}, {.Alias = "DATAHISTORICO"},
    {.Alias = "CODIGOEVENTO"},           {.Alias = "PDESCREVENTO"},         {.Alias = "PTIPOEVENTO"},
    {.Alias = "PCODIGOEVENTOESOCIAL"},   {.Alias = "PINCIDESOCIALCP"},      {.Alias = "PINCIDESOCIALIRRF"},
    {.Alias = "PTETOREMUN"},             {.Alias = "PINCIDESOCIALFGTS"},    {.Alias = "PINCIDESOCIALCONTRSIND"},
    {.Alias = "PCODIGOEVENTOESOCIALDOMESTMEI"}, {.Alias = "PDATAHORALCTO"}, {.Alias = "PCODIGOUSUARIO"},
    {.Alias = "PALTERACAOESOCIAL"},
};

// An integer of the panel; null when empty.
pl::Variant Inteiro(const std::string& texto, const char* alias) {
  const std::string t = pl::Trim(texto);
  if (t.empty()) return pl::Variant::Null();
  int v = 0;
  if (!pl::TryStrToInt(t, v)) throw pl::Exception(std::string("Valor inválido para ") + alias + ": " + t);
  return pl::Variant(v);
}

pl::Variant Texto(const std::string& texto) {
  const std::string t = pl::Trim(texto);
  return t.empty() ? pl::Variant::Null() : pl::Variant(t);
}

// "MM/YYYY" or a date: the first day of its month; 0 when neither.
pl::TDateTime InicioCompetencia(const std::string& texto) {
  const std::string t = pl::Trim(texto);
  pl::TDateTime d = 0;
  if (t.size() == 7 && t[2] == '/' && pl::TryStrToDateTime("01/" + t, d)) return pl::DateOf(d);
  if (pl::TryStrToDateTime(t, d)) return pl::StartOfTheMonth(pl::DateOf(d));
  return 0;
}

}  // namespace

class TnMoxDPGravarEdicaoEventoHistorico : public pl::TnDMDovodOroza {
 public:
  // Created by class name only: no menu entry of its own.
  static void GerarPrincAction(const pl::TnClassInfo&, pl::TnActionList&, const pl::TnNotifyEvent&) {}
  std::span<const pl::ParamItemDef> FormParams() const override { return kForm; }

  void Executar() override {
    pl::TnDMDovodOroza::Executar();
    const int evento = pl::StrToIntDef(pl::Trim(Param("CODIGOEVENTO")), 0);
    if (evento == 0) throw pl::Exception("Evento não informado para o histórico.");
    const std::string motivo = pl::Trim(Param("PEVENTOMOTIVOALTERACAO"));
    pl::TDateTime data = 0;
    if (motivo == "3") {
      data = InicioCompetencia(Param("PDATAINICIALVIGENCIA"));
      if (data == 0) throw pl::Exception("Competência inicial de vigência inválida para o histórico do evento.");
    } else if (motivo == "2") {
      if (!pl::TryStrToDateTime(pl::Trim(Param("DATAHISTORICO")), data))
        throw pl::Exception("Data do histórico inválida para o histórico do evento.");
      data = pl::DateOf(data);
    } else {
      throw pl::Exception("Motivo de alteração inválido para o histórico do evento.");
    }
    pl::TDateTime lcto = 0;
    if (!pl::TryStrToDateTime(pl::Trim(Param("PDATAHORALCTO")), lcto)) lcto = pl::Now();

    const pl::Variant valores = pl::VarArrayOf({
        Texto(Param("PDESCREVENTO")),
        Inteiro(Param("PTIPOEVENTO"), "PTIPOEVENTO"),
        Inteiro(Param("PCODIGOEVENTOESOCIAL"), "PCODIGOEVENTOESOCIAL"),
        Inteiro(Param("PINCIDESOCIALCP"), "PINCIDESOCIALCP"),
        Inteiro(Param("PINCIDESOCIALIRRF"), "PINCIDESOCIALIRRF"),
        Inteiro(Param("PINCIDESOCIALFGTS"), "PINCIDESOCIALFGTS"),
        Inteiro(Param("PINCIDESOCIALCONTRSIND"), "PINCIDESOCIALCONTRSIND"),
        Inteiro(Param("PCODIGOEVENTOESOCIALDOMESTMEI"), "PCODIGOEVENTOESOCIALDOMESTMEI"),
        pl::Variant::FromDate(lcto),
        Inteiro(Param("PCODIGOUSUARIO"), "PCODIGOUSUARIO"),
        Texto(Param("PTETOREMUN")),
        pl::Variant(motivo),
        Texto(Param("PALTERACAOESOCIAL")),
        evento,
        pl::Variant::FromDate(data),
    });
    auto existe = pl::ExecutarSQL("SELECT MIN(SEQUENCIA) FROM EVENTOHISTORICO WHERE CODIGOEVENTO = :E AND DATAINICIAL = :D",
                                  pl::VarArrayOf({evento, pl::Variant::FromDate(data)}));
    if (!existe->Fields(0)->IsNull()) {
      pl::ExecutarSQLDireto(
          "UPDATE EVENTOHISTORICO SET DESCREVENTO = :DESCR, TIPOEVENTO = :TIPO, CODIGOEVENTOESOCIAL = :NAT, "
          "INCIDESOCIALCP = :CP, INCIDESOCIALIRRF = :IRRF, INCIDESOCIALFGTS = :FGTS, INCIDESOCIALCONTRSIND = :SIND, "
          "CODIGOEVENTOESOCIALDOMESTMEI = :DOMEST, DATAHORALCTO = :LCTO, CODIGOUSUARIO = :USUARIO, TETOREMUN = :TETO, "
          "EVENTOMOTIVOALTERACAO = :MOTIVO, ALTERACAOESOCIAL = :ALTERACAO WHERE CODIGOEVENTO = :EVENTO AND "
          "DATAINICIAL = :DATA",
          valores);
      MsgTree(pl::ntMsgInformacao, "Histórico do evento " + std::to_string(evento) + " de " + pl::DateToStr(data) +
                                       " alterado.");
      return;
    }
    auto seq = pl::ExecutarSQL("SELECT MAX(SEQUENCIA) FROM EVENTOHISTORICO WHERE CODIGOEVENTO = :E", pl::Variant(evento));
    const int proxima = (seq->Fields(0)->IsNull() ? 0 : seq->Fields(0)->AsInteger()) + 1;
    pl::ExecutarSQLDireto(
        "INSERT INTO EVENTOHISTORICO (DESCREVENTO, TIPOEVENTO, CODIGOEVENTOESOCIAL, INCIDESOCIALCP, INCIDESOCIALIRRF, "
        "INCIDESOCIALFGTS, INCIDESOCIALCONTRSIND, CODIGOEVENTOESOCIALDOMESTMEI, DATAHORALCTO, CODIGOUSUARIO, "
        "TETOREMUN, EVENTOMOTIVOALTERACAO, ALTERACAOESOCIAL, CODIGOEVENTO, DATAINICIAL, SEQUENCIA) VALUES (:DESCR, "
        ":TIPO, :NAT, :CP, :IRRF, :FGTS, :SIND, :DOMEST, :LCTO, :USUARIO, :TETO, :MOTIVO, :ALTERACAO, :EVENTO, :DATA, "
        ":SEQ)",
        pl::VarArrayOf({valores[0], valores[1], valores[2], valores[3], valores[4], valores[5], valores[6], valores[7],
                        valores[8], valores[9], valores[10], valores[11], valores[12], valores[13], valores[14],
                        proxima}));
    MsgTree(pl::ntMsgInformacao, "Histórico do evento " + std::to_string(evento) + " de " + pl::DateToStr(data) +
                                     " gravado.");
  }
};

}  // namespace staffdesk

PL_REGISTER_CLASS(staffdesk::TnMoxDPGravarEdicaoEventoHistorico);
