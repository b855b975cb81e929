#pragma once
// Copies of a transferred contract's calculation history into the periods
// of the destination company of the same calculation type and competence.
// Types 7 and 80 are never copied; a row whose type and competence have no
// period in the destination is left out.
#include <string>

namespace staffdesk {

class TnSQLTransfFunc {
 public:
  // :PCODIGOEMPRESADEST, :PCODIGOFUNCCONTRDEST, :PDATALOCAL, :PCODIGOEMPRESAORIG, :PCODIGOFUNCCONTRORIG.
  static std::string BuscarSQLInsertHistCalculoMensal();
  // :PCODIGOEMPRESADEST, :PCODIGOFUNCCONTRDEST, :PCODIGOEMPRESAORIG, :PCODIGOFUNCCONTRORIG.
  static std::string BuscarSQLInsertHistEventoFixo();
  static std::string BuscarSQLInsertMemoriaCalculo();
};

}  // namespace staffdesk
