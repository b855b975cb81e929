// Two copies of configuration records with set-based SQL: a union's
// termination-payment deadline tables to other unions, and the event list of
// a judicial or administrative process to another company and process.
#include <string>

#include "platform/core/ClassRegistry.h"
#include "platform/core/Exceptions.h"
#include "platform/core/StrUtils.h"
#include "platform/db/Conexao.h"
#include "platform/db/ExecutarSQL.h"
#include "platform/db/SqlFiltros.h"
#include "platform/screens/DM.h"
#include "platform/ui/Dialogos.h"
#include "staffdesk/utilities/CatalogoUtilitarios.h"

namespace staffdesk {

namespace {

std::string ComDestino(std::string sql, const std::string& destino) {
  sql.replace(sql.find("%0:s"), 4, destino);
  return sql;
}

}  // namespace

// "Exportação de datas de pagamentos rescisorios para outros sindicatos".
class TnMoxDPExportaDataPgtoRescisorio : public pl::TnDMDovodOroza {
 public:
  static void GerarPrincAction(const pl::TnClassInfo& c, pl::TnActionList& l, const pl::TnNotifyEvent& e) {
    GerarAcaoUtilitario(c, l, e);
  }
  std::span<const pl::ParamItemDef> FormParams() const override;
  void DepoisConfigurar(pl::TnFrmVisual& form) override {
    pl::TnDMDovodOroza::DepoisConfigurar(form);
    form.Caption = "Exportação de datas de pagamentos rescisorios para outros sindicatos";
  }

  void Executar() override {
    pl::TnDMDovodOroza::Executar();
    const std::string destino = pl::Trim(Param("pCodigoSindDest"));
    const pl::Variant origem(pl::StrToIntDef(pl::Trim(Param("pCodigoSind")), 0));
    try {
      pl::ExecutarSQLDireto(
          ComDestino("INSERT INTO DATAPGTORESCISORIO (CODIGOSIND) SELECT SIND.CODIGOSIND FROM SINDICATO SIND WHERE "
                     "SIND.CODIGOSIND <> :PCODIGOSIND AND EXISTS (SELECT A.CODIGOSIND FROM DATAPGTORESCISORIO A WHERE "
                     "A.CODIGOSIND = :PCODIGOSIND) AND NOT EXISTS (SELECT B.CODIGOSIND FROM DATAPGTORESCISORIO B "
                     "WHERE B.CODIGOSIND = SIND.CODIGOSIND)  %0:s ORDER BY SIND.CODIGOSIND ",
                     pl::FilterInterval("SIND.CODIGOSIND", destino)),
          origem);
      pl::ExecutarSQLDireto(
          ComDestino("INSERT INTO DATAPGTORESCISORIOHIST (CODIGOSIND, DATAINICIAL) SELECT DEST.CODIGOSIND, "
                     "HIST.DATAINICIAL FROM DATAPGTORESCISORIOHIST HIST CROSS JOIN DATAPGTORESCISORIO DEST WHERE "
                     "HIST.CODIGOSIND = :PCODIGOSIND  %0:s AND NOT EXISTS(SELECT 1 FROM DATAPGTORESCISORIOHIST "
                     "NOTHIST WHERE NOTHIST.CODIGOSIND = DEST.CODIGOSIND AND NOTHIST.DATAINICIAL = HIST.DATAINICIAL "
                     "AND NOTHIST.CODIGOSIND = DEST.CODIGOSIND) ORDER BY 1, 2 ",
                     pl::FilterInterval("DEST.CODIGOSIND", destino)),
          origem);
      pl::ExecutarSQLDireto(
          ComDestino("INSERT INTO DATAPGTORESCISORIODET (CODIGOSIND, DATAINICIAL, AVISOPREVIO, NUMERODIAS, "
                     "PGTORESCISORIO, INICIOCONTAGEM) SELECT HIST.CODIGOSIND, DET.DATAINICIAL, DET.AVISOPREVIO, "
                     "DET.NUMERODIAS, DET.PGTORESCISORIO, DET.INICIOCONTAGEM FROM DATAPGTORESCISORIODET DET CROSS "
                     "JOIN DATAPGTORESCISORIOHIST HIST WHERE DET.CODIGOSIND = :PCODIGOSIND AND DET.DATAINICIAL = "
                     "HIST.DATAINICIAL  %0:s AND NOT EXISTS(SELECT 1 FROM DATAPGTORESCISORIODET NOTDET WHERE "
                     "NOTDET.CODIGOSIND = HIST.CODIGOSIND AND NOTDET.DATAINICIAL = DET.DATAINICIAL AND "
                     "NOTDET.AVISOPREVIO = DET.AVISOPREVIO AND NOTDET.CODIGOSIND = HIST.CODIGOSIND) ORDER BY 1, 2, "
                     "3, 4, 5 ",
                     pl::FilterInterval("HIST.CODIGOSIND", destino)),
          origem);
      pl::nShowMessage("Exportação realizada com sucesso!");
    } catch (const std::exception& e) {
      throw pl::Exception(std::string("Não foi possível exportar.") + e.what());
    }
  }

 private:
  static const pl::ParamItemDef Form[];
};

const pl::ParamItemDef TnMoxDPExportaDataPgtoRescisorio::Form[] = {
    {.Alias = "pCodigoSind", .Caption = "Sindicato de Origem", .Dicionario = "CodigoSind",
     .Hint = "Informe o código do sindicato de origem"},
    {.Alias = "pCodigoSindDest", .Caption = "Sindicatos de Destino", .Dicionario = "CodigoSind",
     .ConsultMultSelect = true, .Hint = "Informe o código do sindicato de destino", .Tipo = pl::TnTipoValor::Intervalo},
};

std::span<const pl::ParamItemDef> TnMoxDPExportaDataPgtoRescisorio::FormParams() const { return Form; }

// "Duplicar Eventos em Processos".
class TnMoxDPDuplicarEventoProcesso : public pl::TnDMDovodOroza {
 public:
  static void GerarPrincAction(const pl::TnClassInfo& c, pl::TnActionList& l, const pl::TnNotifyEvent& e) {
    GerarAcaoUtilitario(c, l, e);
  }
  std::span<const pl::ParamItemDef> FormParams() const override;
  void AntesConfigurar(pl::TnFrmVisual& form) override {
    pl::TnDMDovodOroza::AntesConfigurar(form);
    SetNaoCriarTrans(true);
  }
  void DepoisConfigurar(pl::TnFrmVisual& form) override {
    pl::TnDMDovodOroza::DepoisConfigurar(form);
    form.Caption = "Duplicar Eventos em Processos";
  }

  void ValidarDado() override {
    pl::TnDMDovodOroza::ValidarDado();
    const struct {
      const char* alias;
      const char* msg;
    } checks[] = {{"pCodigoEmpresaDest", "Empresa de destino inválida."},
                  {"pCODIGOPROCESSOJUDADMDest", "Código de Processo de destino inválido."},
                  {"pTipoIncidencia", "Tipo Incidência inválido."},
                  {"pCODIGOPROCESSOJUDADM", "Código do Processo origem inválido."},
                  {"pCodigoEmpresa", "Código Empresa não informado."}};
    for (const auto& c : checks)
      if (pl::Trim(Param(c.alias)).empty()) throw pl::Exception(c.msg);
  }

  void Executar() override {
    pl::TnDMDovodOroza::Executar();
    auto inteiro = [this](const char* alias) { return pl::Variant(pl::StrToIntDef(pl::Trim(Param(alias)), 0)); };
    const pl::Variant valores = pl::VarArrayOf({inteiro("pCodigoEmpresaDest"), inteiro("pTIPOINCIDENCIA"),
                                                inteiro("pCODIGOPROCESSOJUDADMDEST"), inteiro("pCodigoEmpresa"),
                                                inteiro("pCodigoProcessoJudAdm")});
    pl::TTransacao t;
    // The header of a process here is dated: the destination takes the
    // origin's dates, and each date its events.
    const std::int64_t cabecalhos = pl::ExecutarSQLDireto(
        "insert into EVENTOPROCESSO ( CODIGOEMPRESA, TIPOINCIDENCIA, CODIGOPROCESSOJUDADM, DATAINICIAL, "
        "ABRANGENCIADECISAO ) select :pCodigoEmpresaDest, :pTIPOINCIDENCIA, :pCODIGOPROCESSOJUDADMDEST, DATAINICIAL, "
        "ABRANGENCIADECISAO from EVENTOPROCESSO where CODIGOEMPRESA = :pCodigoEmpresa and TIPOINCIDENCIA = "
        ":pTipoIncidencia and CODIGOPROCESSOJUDADM = :pCodigoProcessoJudAdm",
        valores);
    if (cabecalhos == 0) throw pl::Exception("Código do Processo origem inválido.");
    pl::ExecutarSQLDireto(
        "insert into EVENTOPROCESSODET (  CODIGOEMPRESA , TIPOINCIDENCIA , CODIGOPROCESSOJUDADM , DATAINICIAL , "
        "CODIGOEVENTO , INCIDMENSAL , INCID13 , INCIDFERIAS , INCIDLUCRO , INCIDESOCIAL ) select :pCodigoEmpresaDest "
        ",:pTIPOINCIDENCIA ,:pCODIGOPROCESSOJUDADMDEST , DATAINICIAL , CODIGOEVENTO , INCIDMENSAL , INCID13 , "
        "INCIDFERIAS , INCIDLUCRO , INCIDESOCIAL from EVENTOPROCESSODET where CODIGOEMPRESA = :pCodigoEmpresa and "
        "TIPOINCIDENCIA = :pTipoIncidencia and CODIGOPROCESSOJUDADM = :pCodigoProcessoJudAdm",
        valores);
    t.Commit();
    Msg(0, "Replicado com sucesso!");
  }

 private:
  static const pl::ParamItemDef Form[];
};

const pl::ParamItemDef TnMoxDPDuplicarEventoProcesso::Form[] = {
    {.Alias = "pCodigoEmpresa", .Dicionario = "CodigoEmpresa"},
    {.Alias = "pTipoIncidencia", .Caption = "Tipo Incidência", .Tipo = pl::TnTipoValor::Inteiro},
    // Substituto: the look-up of the processes of the chosen company and incidence type — the code is typed.
    {.Alias = "pCODIGOPROCESSOJUDADM", .Caption = "Processo", .Tipo = pl::TnTipoValor::Inteiro},
    {.Alias = "pCodigoEmpresaDest", .Caption = "Empresa Destino", .Dicionario = "CodigoEmpresa"},
    {.Alias = "pCODIGOPROCESSOJUDADMDest", .Caption = "Processo de Destino", .Tipo = pl::TnTipoValor::Inteiro},
};

std::span<const pl::ParamItemDef> TnMoxDPDuplicarEventoProcesso::FormParams() const { return Form; }

}  // namespace staffdesk

PL_REGISTER_CLASS(staffdesk::TnMoxDPExportaDataPgtoRescisorio);
PL_REGISTER_CLASS(staffdesk::TnMoxDPDuplicarEventoProcesso);
