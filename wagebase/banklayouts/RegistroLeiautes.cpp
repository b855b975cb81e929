#include "wagebase/banklayouts/RegistroLeiautes.h"

#include "platform/core/Config.h"
#include "platform/core/Exceptions.h"
#include "platform/core/ModeFlags.h"
#include "wagebase/banklayouts/nmoxOExportAmericaMerrillLynch240.h"
#include "wagebase/banklayouts/nMoxOExportBanese81.h"
#include "wagebase/banklayouts/nMoxOExportBanpara.h"
#include "wagebase/banklayouts/nmoxOExportABCBrasil240.h"
#include "wagebase/banklayouts/nmoxOExportBNPParibas240.h"
#include "wagebase/banklayouts/nMoxOExportCecred.h"
#include "wagebase/banklayouts/nmoxOExportCooperativa240.h"
#include "wagebase/banklayouts/nMoxOExportFebrabanPix240.h"
#include "wagebase/banklayouts/nMoxoExportBancoob200.h"
#include "wagebase/banklayouts/nMoxoExportCaruana163.h"
#include "wagebase/banklayouts/nmoxOExportJPMorgan240.h"
#include "wagebase/banklayouts/nMoxoExportSicoob240.h"
#include "wagebase/banklayouts/nmoxOExportBB.h"
#include "wagebase/banklayouts/nmoxOExportBB200.h"
#include "wagebase/banklayouts/nmoxOExportBanestado.h"
#include "wagebase/banklayouts/nmoxOExportBanrisul.h"
#include "wagebase/banklayouts/nmoxOExportBrasilPlanilha.h"
#include "wagebase/banklayouts/nmoxOExportBanrisul240.h"
#include "wagebase/banklayouts/nmoxOExportBesc.h"
#include "wagebase/banklayouts/nmoxOExportBesc240.h"
#include "wagebase/banklayouts/nmoxOExportBradesco.h"
#include "wagebase/banklayouts/nmoxOExportBradesco240.h"
#include "wagebase/banklayouts/nmoxOExportBradesco500.h"
#include "wagebase/banklayouts/nmoxOExportBradescoPIX240.h"
#include "wagebase/banklayouts/nmoxOExportBradescoPagFor500.h"
#include "wagebase/banklayouts/nmoxOExportCEF.h"
#include "wagebase/banklayouts/nmoxOExportCEF240.h"
#include "wagebase/banklayouts/nmoxOExportCecred240.h"
#include "wagebase/banklayouts/nmoxOExportCitiBank600.h"
#include "wagebase/banklayouts/nmoxOExportCoopCred.h"
#include "wagebase/banklayouts/nmoxOExportHSBC.h"
#include "wagebase/banklayouts/nmoxOExportHSBC269.h"
#include "wagebase/banklayouts/nmoxOExportItau.h"
#include "wagebase/banklayouts/nmoxOExportItauDescEvento.h"
#include "wagebase/banklayouts/nmoxOExportItauPix.h"
#include "wagebase/banklayouts/nmoxOExportItauPlanilha.h"
#include "wagebase/banklayouts/nmoxOExportItauSemISPB.h"
#include "wagebase/banklayouts/nmoxOExportMercantil240.h"
#include "wagebase/banklayouts/nmoxOExportReal.h"
#include "wagebase/banklayouts/nmoxOExportReal240.h"
#include "wagebase/banklayouts/nmoxOExportSafra240.h"
#include "wagebase/banklayouts/nmoxOExportUnicred240.h"
#include "wagebase/banklayouts/nmoxOExportBcoBrasilia240.h"
#include "wagebase/banklayouts/nmoxOExportInter240.h"
#include "wagebase/banklayouts/nmoxOExportSantander.h"
#include "wagebase/banklayouts/nmoxOExportSantanderBanespa.h"
#include "wagebase/banklayouts/nmoxOExportSicredi240.h"
#include "wagebase/banklayouts/nmoxOExportSicrediErechim.h"
#include "wagebase/banklayouts/nmoxOExportSudameris.h"
#include "wagebase/banklayouts/nmoxOExportUnibanco.h"
#include "wagebase/banklayouts/nmoxOExportViacred.h"
#include "wagebase/payroll-records/NaoDisponivel.h"
#include "wagebase/salarypayment/nMoxOExportBradesco100.h"
#include "wagebase/salarypayment/nMoxOExportBradesco250.h"
#include "wagebase/salarypayment/nMoxOExportSantander400.h"
#include "wagebase/salarypayment/nMoxOExportSicoob100.h"
#include "wagebase/salarypayment/nMoxOExportSantanderBanespa200.h"

namespace {

constexpr int kOutro = -1;  // any layout identifier without a row of its own

struct Linha {
  int codigoBanco;
  int banco;
  const char* classe;
};

// One row per bank and variant; a bank's kOutro row is its default layout.
constexpr Linha kLeiautes[] = {
    {1, kOutro, "TmoxOExportBB"},
    {1, 10001, "TmoxOExportBB200"},
    {1, 20001, "TmoxOExportBrasilPlanilha"},
    {8, kOutro, "TmoxOExportSantander"},
    {8, 10008, "TmoxOExportSantander400"},
    {27, kOutro, "TmoxOExportBesc"},
    {27, 10027, "TmoxOExportBesc240"},
    {33, kOutro, "TmoxOExportSantanderBanespa"},
    {33, 10033, "TmoxOExportSantanderBanespa200"},
    {33, 20033, "TmoxOExportSantander400"},
    {37, kOutro, "TMoxOExportBanpara"},
    {37, 10037, "TMoxOExportBanpara120"},
    {38, kOutro, "TmoxOExportBanestado"},
    {41, kOutro, "TmoxOExportBanrisul"},
    {41, 10041, "TmoxOExportBanrisul240"},
    {47, kOutro, "TmoxOExportBanese81"},
    {70, kOutro, "TmoxOExportBcoBrasilia240"},
    {77, kOutro, "TmoxOExportInter240"},
    {85, kOutro, "TmoxOExportCecred240"},
    {85, 30085, "TmoxOExportViacred240"},
    {104, kOutro, "TmoxOExportCEF"},
    {104, 10104, "TmoxOExportCEF240"},
    {130, kOutro, "TnMoxoExportCaruana163"},
    {133, 133240, "TmoxOExportCresol240"},
    {136, kOutro, "TmoxOExportUnicred240"},
    {190, kOutro, "TmoxOExportServicoop240"},
    {208, kOutro, "TmoxOExportBTGPactual240"},
    {212, kOutro, "TmoxOExportOriginal240"},
    {237, kOutro, "TmoxOExportBradesco"},
    {237, 10237, "TmoxOExportBradesco500"},
    {237, 20237, "TmoxOExportBradesco240"},
    {237, 30237, "TmoxOExportBradescoPagFor500"},
    {237, 40237, "TmoxOExportBradesco100"},
    {237, 50237, "TmoxOExportBradesco250"},
    {237, 60237, "TmoxOExportBradescoPIX240"},
    {246, kOutro, "TnmoxOExportABCBrasil240"},
    {269, kOutro, "TmoxOExportHSBC269"},
    {341, kOutro, "TmoxOExportItau"},
    {341, 10341, "TmoxOExportItauPlanilha"},
    {341, 20341, "TmoxOExportItauDescEvento"},
    {341, 30341, "TmoxOExportItauPix"},
    {341, 40341, "TmoxOExportItauSemISPB"},
    {347, kOutro, "TmoxOExportSudameris"},
    {353, kOutro, "TmoxOExportSantander"},
    {353, 10353, "TmoxOExportSantander400"},
    {356, kOutro, "TmoxOExportReal"},
    {356, 10356, "TmoxOExportReal240"},
    {376, kOutro, "TmoxOExportJPMorgan240"},
    {389, kOutro, "TmoxOExportMercantil240_U"},
    {399, kOutro, "TmoxOExportHSBC"},
    {409, kOutro, "TmoxOExportUnibanco"},
    {422, kOutro, "TmoxOExportSafra240"},
    {422, 10422, "TmoxOExportSafra240v046"},
    {745, kOutro, "TmoxOExportCitiBank600"},
    {748, kOutro, "TmoxOExportSicrediErechim"},
    {748, 10748, "TmoxOExportSicredi240"},
    {748, 20748, "TmoxOExportSicredi240SemLinha"},
    {752, kOutro, "TmoxOExportBNPParibas240"},
    {755, kOutro, "TmoxOExportAmericaMerrillLynch240"},
    {756, kOutro, "TMoxoExportBancoob200"},
    {756, 20756, "TnMoxoExportSicoob240"},
    {756, 40756, "TmoxOExportSicoob100"},
    {999, kOutro, "TmoxOExportCoopCred"},
    {999, 10999, "TmoxOExportCecred"},
    {999, 20999, "TmoxOExportViacred"},
    {999, 1020999, "TmoxOExportViacred2"},
};

[[noreturn]] void SemLeiaute(int codigoBanco) {
  throw pl::Exception("Banco " + std::to_string(codigoBanco) +
                      " não disponível para Exportação de Salários!");
}

}  // namespace

std::string NomeClasseExportadorSalario(int codigoBanco, int banco) {
  if (banco == 0) {
    // Layout 0: the FEBRABAN PIX file, when the configuration offers it.
    if (pl::nConfig().ExportarArquivoFebrabanPix()) {
      if (!pl::EhHttpExe()) return "TMoxOExportFebrabanPix240";
      // Not offered by the web executable: the refusal says where it is.
      throw pl::Exception(
          "Banco " + std::to_string(codigoBanco) +
          " não disponível para Exportação de Salários! O arquivo FEBRABAN PIX (Banco = 0) não é "
          "gerado pela interface web: gere-o pela linha de comando (folha run TnmoxDPExportSal).");
    }
    SemLeiaute(codigoBanco);
  }
  const char* padrao = nullptr;
  for (const Linha& l : kLeiautes) {
    if (l.codigoBanco != codigoBanco) continue;
    if (l.banco == banco) return l.classe;
    if (l.banco == kOutro) padrao = l.classe;
  }
  if (!padrao) SemLeiaute(codigoBanco);
  return padrao;
}

std::unique_ptr<TmoxOExportBase> CriarExportadorSalario(int codigoBanco, int banco) {
  const std::string classe = NomeClasseExportadorSalario(codigoBanco, banco);
  if (classe == "TmoxOExportBB") return std::make_unique<TmoxOExportBB>();
  if (classe == "TmoxOExportBB200") return std::make_unique<TmoxOExportBB200>();
  if (classe == "TmoxOExportSicredi240") return std::make_unique<TmoxOExportSicredi240>();
  if (classe == "TnMoxoExportSicoob240") return std::make_unique<TnMoxoExportSicoob240>();
  if (classe == "TmoxOExportCEF240") return std::make_unique<TmoxOExportCEF240>();
  if (classe == "TmoxOExportBanrisul") return std::make_unique<TmoxOExportBanrisul>();
  if (classe == "TmoxOExportBanrisul240") return std::make_unique<TmoxOExportBanrisul240>();
  if (classe == "TmoxOExportItau") return std::make_unique<TmoxOExportItau>();
  if (classe == "TmoxOExportBradesco250") return std::make_unique<TmoxOExportBradesco250>();
  if (classe == "TmoxOExportBradesco100") return std::make_unique<TmoxOExportBradesco100>();
  if (classe == "TmoxOExportSicoob100") return std::make_unique<TmoxOExportSicoob100>();
  if (classe == "TmoxOExportSantander400") return std::make_unique<TmoxOExportSantander400>();
  if (classe == "TmoxOExportSantanderBanespa200") return std::make_unique<TmoxOExportSantanderBanespa200>();
  if (classe == "TmoxOExportSantander") return std::make_unique<TmoxOExportSantander>();
  if (classe == "TmoxOExportCEF") return std::make_unique<TmoxOExportCEF>();
  if (classe == "TmoxOExportCecred240") return std::make_unique<TmoxOExportCecred240>();
  if (classe == "TmoxOExportSantanderBanespa") return std::make_unique<TmoxOExportSantanderBanespa>();
  if (classe == "TmoxOExportMercantil240_U") return std::make_unique<TmoxOExportMercantil240_U>();
  if (classe == "TmoxOExportSudameris") return std::make_unique<TmoxOExportSudameris>();
  if (classe == "TmoxOExportHSBC") return std::make_unique<TmoxOExportHSBC>();
  if (classe == "TmoxOExportBesc240") return std::make_unique<TmoxOExportBesc240>();
  if (classe == "TmoxOExportUnibanco") return std::make_unique<TmoxOExportUnibanco>();
  if (classe == "TMoxoExportBancoob200") return std::make_unique<TMoxoExportBancoob200>();
  if (classe == "TnMoxoExportCaruana163") return std::make_unique<TnMoxoExportCaruana163>();
  if (classe == "TmoxOExportBanestado") return std::make_unique<TmoxOExportBanestado>();
  if (classe == "TmoxOExportCoopCred") return std::make_unique<TmoxOExportCoopCred>();
  if (classe == "TmoxOExportBesc") return std::make_unique<TmoxOExportBesc>();
  if (classe == "TmoxOExportSicrediErechim") return std::make_unique<TmoxOExportSicrediErechim>();
  if (classe == "TmoxOExportCecred") return std::make_unique<TmoxOExportCecred>();
  if (classe == "TmoxOExportBradesco") return std::make_unique<TmoxOExportBradesco>();
  if (classe == "TmoxOExportBradesco500") return std::make_unique<TmoxOExportBradesco500>();
  if (classe == "TmoxOExportReal") return std::make_unique<TmoxOExportReal>();
  if (classe == "TmoxOExportReal240") return std::make_unique<TmoxOExportReal240>();
  if (classe == "TmoxOExportBanese81") return std::make_unique<TmoxOExportBanese81>();
  if (classe == "TMoxOExportFebrabanPix240") return std::make_unique<TMoxOExportFebrabanPix240>();
  if (classe == "TmoxOExportBradesco240") return std::make_unique<TmoxOExportBradesco240>();
  if (classe == "TmoxOExportBradescoPIX240") return std::make_unique<TmoxOExportBradescoPIX240>();
  if (classe == "TmoxOExportBradescoPagFor500") return std::make_unique<TmoxOExportBradescoPagFor500>();
  if (classe == "TnmoxOExportABCBrasil240") return std::make_unique<TnmoxOExportABCBrasil240>();
  if (classe == "TmoxOExportItauPix") return std::make_unique<TmoxOExportItauPix>();
  if (classe == "TmoxOExportItauDescEvento") return std::make_unique<TmoxOExportItauDescEvento>();
  if (classe == "TmoxOExportItauSemISPB") return std::make_unique<TmoxOExportItauSemISPB>();
  if (classe == "TmoxOExportItauPlanilha") return std::make_unique<TmoxOExportItauPlanilha>();
  if (classe == "TmoxOExportSafra240") return std::make_unique<TmoxOExportSafra240>();
  if (classe == "TmoxOExportSafra240v046") return std::make_unique<TmoxOExportSafra240v046>();
  if (classe == "TmoxOExportOriginal240") return std::make_unique<TmoxOExportOriginal240>();
  if (classe == "TmoxOExportCresol240") return std::make_unique<TmoxOExportCresol240>();
  if (classe == "TmoxOExportServicoop240") return std::make_unique<TmoxOExportServicoop240>();
  if (classe == "TmoxOExportViacred240") return std::make_unique<TmoxOExportViacred240>();
  if (classe == "TmoxOExportSicredi240SemLinha") return std::make_unique<TmoxOExportSicredi240SemLinha>();
  if (classe == "TmoxOExportBTGPactual240") return std::make_unique<TmoxOExportBTGPactual240>();
  if (classe == "TmoxOExportUnicred240") return std::make_unique<TmoxOExportUnicred240>();
  if (classe == "TmoxOExportBcoBrasilia240") return std::make_unique<TmoxOExportBcoBrasilia240>();
  if (classe == "TmoxOExportInter240") return std::make_unique<TmoxOExportInter240>();
  if (classe == "TmoxOExportAmericaMerrillLynch240")
    return std::make_unique<TmoxOExportAmericaMerrillLynch240>();
  if (classe == "TmoxOExportBNPParibas240") return std::make_unique<TmoxOExportBNPParibas240>();
  if (classe == "TmoxOExportJPMorgan240") return std::make_unique<TmoxOExportJPMorgan240>();
  if (classe == "TmoxOExportBrasilPlanilha") return std::make_unique<TmoxOExportBrasilPlanilha>();
  if (classe == "TmoxOExportViacred") return std::make_unique<TmoxOExportViacred>();
  if (classe == "TmoxOExportViacred2") return std::make_unique<TmoxOExportViacred2>();
  if (classe == "TMoxOExportBanpara") return std::make_unique<TMoxOExportBanpara>();
  if (classe == "TMoxOExportBanpara120") return std::make_unique<TMoxOExportBanpara120>();
  if (classe == "TmoxOExportCitiBank600") return std::make_unique<TmoxOExportCitiBank600>();
  if (classe == "TmoxOExportHSBC269") return std::make_unique<TmoxOExportHSBC269>();
  NaoDisponivel(classe.c_str());
}
